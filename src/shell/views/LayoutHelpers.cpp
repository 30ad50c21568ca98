/*
 * Fits widgets, cameras and children to the screen or to each other, and switches objects and
 * toggles. Most of the fitting is done again on each frame and so follows changes, but the
 * camera's viewport is set once, on its first frame.
 */
#include "shell/views/LayoutHelpers.h"

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderers.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Layout.h"

namespace {

constexpr float kPictureAspect = 1.6f;

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace

void ScreenAspectRatio::OnFrame() {
    object.Get<ui::AspectRatioFitter>().aspectRatio = ScreenAspect();
}

void CameraAspect::OnFirstFrame() {
    const float excess = ScreenAspect() / kPictureAspect;
    // A 4:3 screen gives 0.83, so the view keeps the full width and 0.83 of the height; 16:9 gives
    // 1.11, so it keeps 0.9 of the width.
    const Vector2 share = excess < 1 ? Vector2(1, excess) : Vector2(1 / excess, 1);
    object.Get<Camera>().viewport = Rect::Around({0.5f, 0.5f}, share);
}

void FitParentToChild::OnLateFrame() {
    const Ref<SceneObject> child = object.Child(0);
    if (!child) return;
    const Vector2 size = child->transform.Size() * child->transform.scale;
    if (X) transform.sizeDelta.x = size.x;
    if (Y) transform.sizeDelta.y = size.y;
}

void Layout3D::OnFrame() {
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = *object.Child(index);
        const float width = child.Get<SpriteRenderer>().LocalBounds().Width();
        // With a width of 10 and a Spacing of 3 the centres lie at 5, 18 and 28.
        child.transform.localPosition.x = width * (float(index) + 0.5f) + (index > 0 ? Spacing : 0);
    }
}

void DisableToggle::OnPointerClick(const PointerEvent&) {
    for (const Ref<ui::ToggleGroup>& group : toggles) group->SetAllTogglesOff();
}

void PlatformObjectSwitch::OnAwake() {
    CorvelBehaviour::OnAwake();
    // An empty list hides the object everywhere.
    object.SetActive(std::count(EnableOn.begin(), EnableOn.end(), Device<HostSystem>().Platform()) > 0);
}
