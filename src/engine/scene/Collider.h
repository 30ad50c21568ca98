#pragma once

#include <vector>

#include "engine/scene/Component.h"

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask(1) << layer;
}

struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction{0, 0, 1};
};

/// A box that queries find while its object is active. It turns and scales with the object in x and y.
class Collider : public Component {
public:
    explicit Collider(Vector2 size = {1, 1}, Vector2 offset = {});

    /// Whatever its depth.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Collider& other) const;
    /// How far along the ray it is met; nothing for a miss.
    std::optional<float> Intersect(const Ray& ray) const;
    Rect Bounds() const;

    /// The colliders that contain the point, in the order they were made.
    static std::vector<Collider*> AllAt(Vector2 point, LayerMask layers = kAllLayers);
    /// The nearest collider along the ray, or null.
    static Collider* Cast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

    Vector2 size;
    Vector2 offset;
    /// Its extent along z.
    float depth = 1;
};

/// A collider that reports, in every fixed step, which other colliders it overlaps.
class TriggerVolume : public Collider {
public:
    explicit TriggerVolume(Vector2 size = {1, 1}, Vector2 offset = {});

    /// Reports now what the next fixed step would.
    void Sense();
    static void UpdateAll();

    /// The layers that it senses.
    LayerMask layers = kAllLayers;
    Event<Collider&> onEnter;
    Event<Collider&> onStay;
    /// Also when the other was hidden, but not when it was destroyed.
    Event<Collider&> onExit;

private:
    std::vector<Ref<Collider>> overlapping;
};
