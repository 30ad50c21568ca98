/*
 * Each public function hands its settings to Scatter, which builds one object with a child for
 * each picture and a single clip. The clip moves and fades the children and at its end destroys
 * the object with them, so callers keep nothing.
 */
#include "level/scenery/Sparks.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/draw/Renderers.h"
#include "engine/scene/SceneObject.h"

namespace {

/// A ring of pictures that fly apart and fade.
struct Ring {
    const char* picture;
    int count;
    /// Of each picture, in tiles.
    float size;
    // How far the pictures fly, per axis. Two pictures start at opposite angles, so with a y of 0
    // one goes right and one left.
    Vector2 reach;
    float seconds;
};

void Scatter(Vector2 at, const Ring& ring) {
    Instantiate(nullptr, "Sparks", [&](SceneObject& sparks) {
        sparks.transform.SetLocalPosition(at);
        std::vector<SpriteRenderer*> pictures;
        for (int i = 0; i < ring.count; ++i) {
            auto& picture = sparks.AddChild("Spark").Add<SpriteRenderer>(ring.picture, Sorting{SortingLayer::Effects});
            picture.size = Vector2(ring.size);
            pictures.push_back(&picture);
        }
        // The clip outlives this call, so it copies the ring and the list of pictures.
        sparks.Add<Animator>().Once("fly", ring.seconds, [&sparks, pictures, ring](float t) {
            // Fast at first, then slower: at t = 0.5 the pictures are already at 0.75 of their
            // reach.
            const float distance = 1 - (1 - t) * (1 - t);
            for (size_t i = 0; i < pictures.size(); ++i) {
                const float angle = 2 * kPi * float(i) / float(ring.count);
                pictures[i]->transform.SetLocalPosition(ring.reach * distance *
                                                        Vector2(std::cos(angle), std::sin(angle)));
                // Opaque up to t = 0.5, half gone at 0.75, clear at 1.
                pictures[i]->color.a = Clamp01(2 - 2 * t);
            }
            if (t >= 1) sparks.Destroy();
        });
    });
}

}  // namespace

void Sparks::Sparkle(Vector2 at) {
    Scatter(at, {"effects/sparkle", 6, 0.3f, {0.6f, 0.6f}, 0.7f});
}

void Sparks::Dust(Vector2 at) {
    Scatter(at, {"effects/puff", 2, 0.3f, {0.4f, 0}, 0.4f});
}

void Sparks::Splash(Vector2 at) {
    Scatter(at, {"effects/splash", 2, 0.45f, {0.45f, 0}, 0.5f});
}

void Sparks::Knock(Vector2 at) {
    Scatter(at, {"effects/burst", 1, 0.5f, {0, 0}, 0.45f});
}
