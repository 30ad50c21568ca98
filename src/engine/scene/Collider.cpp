/*
 * Answers which colliders hold a point, overlap or meet a ray, and tells trigger volumes what
 * enters and leaves them. Queries run over the active colliders, narrowed by layer. `Contains`
 * works in the collider's own space and so follows its rotation, while `Overlaps` and `Intersect`
 * use the upright bounds, which are larger than a box that is turned.
 */
#include "engine/scene/Collider.h"

#include <cmath>

#include "base/Log.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace {

std::vector<Collider*> CollidersOn(LayerMask layers) {
    auto all = Roster<Collider>::Active();
    std::erase_if(all, [&](const Collider* collider) { return !(layers & MaskOf(collider->object.layer)); });
    return all;
}

}  // namespace

Collider::Collider(Vector2 size, Vector2 offset) : size(size), offset(offset) {
    Roster<Collider>::Join(*this);
}

bool Collider::Contains(Vector2 point) const {
    return Rect::Around(offset, size).Contains(transform.WorldToLocal(point));
}

bool Collider::Overlaps(const Collider& other) const {
    // Depths of 1 and 3 overlap while their centres are at most 2 apart in z.
    return Bounds().Overlaps(other.Bounds()) &&
           std::abs(transform.Position().z - other.transform.Position().z) <= (depth + other.depth) / 2;
}

// Narrows the stretch of the ray that lies within the box, axis by axis. From z 0 towards a box
// between z 4 and 6, it enters at 4 and leaves at 6, so the answer is 4. As `enter` starts at 0, a
// ray from inside gives 0 and a box behind it is a miss.
std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Rect bounds = Bounds();
    const float z = transform.Position().z;
    const Vector3 least{bounds.min, z - depth / 2};
    const Vector3 most{bounds.max, z + depth / 2};
    float enter = 0;
    float leave = Sizing::kUnlimited;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two sides never crosses them, and dividing would fail; it can
        // only hit if it starts between them.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < least[axis] || ray.origin[axis] > most[axis]) return std::nullopt;
            continue;
        }
        const float first = (least[axis] - ray.origin[axis]) / ray.direction[axis];
        const float second = (most[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Rect Collider::Bounds() const {
    return transform.ToWorld().Bounds(Rect::Around(offset, size));
}

std::vector<Collider*> Collider::AllAt(Vector2 point, LayerMask layers) {
    auto all = CollidersOn(layers);
    std::erase_if(all, [&](const Collider* collider) { return !collider->Contains(point); });
    return all;
}

Collider* Collider::Cast(const Ray& ray, float maxDistance, LayerMask layers) {
    Collider* nearest = nullptr;
    for (Collider* collider : CollidersOn(layers)) {
        if (const auto distance = collider->Intersect(ray); distance && *distance <= maxDistance) {
            nearest = collider;
            // Each hit shortens the reach, so only one as near or nearer can replace it.
            maxDistance = *distance;
        }
    }
    return nearest;
}

TriggerVolume::TriggerVolume(Vector2 size, Vector2 offset) : Collider(size, offset) {
    // The base constructor has joined the collider roster already, so volumes can sense one
    // another as well.
    Roster<TriggerVolume>::Join(*this);
}

void TriggerVolume::Sense() {
    std::vector<Ref<Collider>> now;
    for (Collider* other : CollidersOn(layers)) {
        if (&other->object != &object && Overlaps(*other)) now.emplace_back(other);
    }
    // The new list is stored before any event is raised, so a handler that calls `Sense` again
    // compares with the present state.
    const auto before = std::exchange(overlapping, now);
    const auto holds = [](const auto& list, const auto& one) { return std::ranges::find(list, one) != list.end(); };
    for (const Ref<Collider>& other : before) {
        if (other && !holds(now, other)) onExit.Raise(*other);
    }
    for (const Ref<Collider>& other : now) {
        if (other) (holds(before, other) ? onStay : onEnter).Raise(*other);
    }
}

void TriggerVolume::UpdateAll() {
    for (TriggerVolume* volume : Roster<TriggerVolume>::Active()) {
        if (volume->IsAlive()) Log::Guarded([&] { volume->Sense(); });
    }
}
