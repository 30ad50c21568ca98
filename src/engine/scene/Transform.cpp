/*
 * Works out where objects lie from their anchors, sizes, pivots, rotation and scale. World
 * mappings are not stored: `Place` climbs to the root, then passes each rectangle down, because a
 * child's size and origin depend on its parent's. The setters go the other way, from a wanted
 * position or offsets to `localPosition` and `sizeDelta`.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace {

Affine Place(const Transform& transform, Rect& rect) {
    const SceneObject* parent = transform.object.Parent();
    Rect parentRect;
    const Affine outer = parent ? Place(parent->transform, parentRect) : Affine();
    rect = transform.RectWithin(parentRect);
    return outer * transform.ToParent(parentRect);
}

float DepthOf(const SceneObject* object) {
    return object ? object->transform.localPosition.z + DepthOf(object->Parent()) : 0;
}

}  // namespace

Vector3 Transform::Position() const {
    return {ToWorld().origin, DepthOf(&object)};
}

void Transform::SetPosition(Vector3 position) {
    SetPosition(Vector2(position));
    // Depths simply add up: for a z of 10 below parents at 2 and 3, this stores 5.
    localPosition.z = position.z - DepthOf(object.Parent());
}

void Transform::SetPosition(Vector2 position) {
    const SceneObject* parent = object.Parent();
    // Cleared so that `ToParent` gives the bare anchor point. With that at 50 and a target of 80,
    // 30 is stored; an old offset would otherwise be subtracted too.
    SetLocalPosition({});
    SetLocalPosition((parent ? parent->transform.WorldToLocal(position) : position) - ToParent(ParentRect()).origin);
}

Vector2 Transform::Size() const {
    return RectWithin(ParentRect()).Size();
}

void Transform::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // A margin of 10 makes `sizeDelta` -20, so a parent 200 wide gives a width of 180.
    SetOffsets({{margin, margin}, {-margin, -margin}});
}

Rect Transform::Offsets() const {
    return Rect::FromSize(Vector2(localPosition) - pivot * sizeDelta, sizeDelta);
}

void Transform::SetOffsets(Rect offsets) {
    sizeDelta = offsets.Size();
    SetLocalPosition(offsets.At(pivot));
}

Affine Transform::ToWorld() const {
    Rect rect;
    return Place(*this, rect);
}

Rect Transform::RectWithin(const Rect& parentRect) const {
    if (slot) return RectOf(slot->Size());
    Vector2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    // Content decides the size only along an axis whose anchors coincide; a stretched axis keeps
    // following the parent.
    if (sizing.fitsWidth && anchorMin.x == anchorMax.x) size.x = contentSize.x;
    if (sizing.fitsHeight && anchorMin.y == anchorMax.y) size.y = contentSize.y;
    return RectOf(size);
}

Affine Transform::ToParent(const Rect& parentRect) const {
    Affine mapping = rotation == 0 ? Affine::Scaling(scale) : Affine::Rotation(rotation) * Affine::Scaling(scale);
    mapping.origin = slot ? slot->At(pivot) : parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
    mapping.origin += Vector2(localPosition);
    return mapping;
}

Rect Transform::ParentRect() const {
    return object.Parent() ? object.Parent()->transform.LocalRect() : Rect();
}
