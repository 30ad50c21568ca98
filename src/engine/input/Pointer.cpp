/*
 * Finds the object that a screen point hits, in three passes: widgets on ordinary canvases, then
 * colliders seen by the cameras, then widgets on backdrop canvases. Canvases are searched from
 * front to back, and within them the last child first and the parent after its children, so the
 * first hit is the topmost.
 */
#include "engine/input/Pointer.h"

#include <ranges>

#include "engine/draw/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Canvas.h"

namespace {

SceneObject* WidgetAt(SceneObject& object, Vector2 pointInParent, const Rect& parentRect) {
    const Transform& transform = object.transform;
    // A scale of zero has no inverse, which the next step needs.
    if (!object.IsActive() || transform.scale.x == 0 || transform.scale.y == 0) return nullptr;
    const Vector2 point = transform.ToParent(parentRect).Inverse()(pointInParent);
    const Rect rect = transform.RectWithin(parentRect);

    bool catches = false;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        // A modifier that does not admit the point rules out the children too, even those that
        // would catch it.
        if (component->role == Modifier::kRole && !static_cast<Modifier&>(*component).Admits(point, rect))
            return nullptr;
        catches |= component->role == Graphic::kRole && static_cast<Graphic&>(*component).Catches(point, rect);
    }
    for (const auto& child : object.OwnedChildren() | std::views::reverse) {
        if (SceneObject* found = WidgetAt(*child, point, rect)) return found;
    }
    return catches ? &object : nullptr;
}

SceneObject* WidgetAt(Vector2 screenPoint, bool ofBackdrops) {
    const auto canvases = ui::Canvas::BackToFront();
    for (const ui::Canvas* canvas : canvases | std::views::reverse) {
        if (canvas->isBackdrop != ofBackdrops) continue;
        if (SceneObject* found = WidgetAt(canvas->object, screenPoint, {})) return found;
    }
    return nullptr;
}

SceneObject* ColliderAt(Vector2 screenPoint) {
    for (const Camera* camera : Roster<Camera>::Active()) {
        if (!camera->ScreenRect().Contains(screenPoint)) continue;
        for (const Collider* collider : Collider::AllAt(camera->ScreenToWorld(screenPoint), camera->layers)) {
            SceneObject& object = collider->object;
            // Without a press or drag handler the search goes on to the next collider, so one that
            // nobody listens to does not cover those after it. A hover or wheel handler alone does
            // not count.
            if (object.FindInParents<PressHandler>() || object.FindInParents<DragHandler>()) return &object;
        }
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> ObjectAt(Vector2 screenPoint) {
    if (SceneObject* widget = WidgetAt(screenPoint, false)) return widget;
    if (SceneObject* solid = ColliderAt(screenPoint)) return solid;
    return WidgetAt(screenPoint, true);
}
