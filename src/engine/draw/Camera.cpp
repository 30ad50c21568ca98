/*
 * Converts between world and screen, and aims the camera. Each conversion goes through ViewOnto,
 * with ScreenRect as the view's pixels, so a change of position, size, viewport or screen shows at
 * the next call. Nothing is cached.
 */
#include "engine/draw/Camera.h"

#include "engine/draw/Composer.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

Camera::Camera() {
    Roster<Camera>::Join(*this);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::Active()) {
        if (camera->object.tag == "MainCamera") return camera;
    }
    return nullptr;
}

Vector2 Camera::WorldToViewport(Vector2 point) const {
    const Rect rect = ScreenRect();
    return (WorldToScreen(point) - rect.min) / rect.Size();
}

Rect Camera::ScreenRect() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

void Camera::Frame(const Rect& area, const Rect& screenArea) {
    if (area.IsEmpty() || screenArea.IsEmpty()) return;
    const Vector2 ratio = screenArea.Size() / area.Size();
    const float pixelsPerUnit = std::min(ratio.x, ratio.y);
    // The smaller ratio lets the whole area fit. An area of 20 by 10 within 800 by 600 pixels
    // gives 40 and 60, so 40 is taken; a view 600 pixels high then gets the size 600 / 40 / 2 =
    // 7.5.
    orthographicSize = ScreenRect().Height() / pixelsPerUnit / 2;
    transform.SetPosition(area.Centre() + (ScreenRect().Centre() - screenArea.Centre()) / pixelsPerUnit);
}

Bitmap Camera::Render(Vector2Int size, const SceneObject* subject) const {
    Composer composer(size);
    composer.AddView(*this, {{}, size}, subject);
    return Device<GraphicsDevice>().Paint(composer.list, size);
}

Affine Camera::ViewOnto(const Rect& pixels) const {
    const float pixelsPerUnit = pixels.Height() / (2 * orthographicSize);
    // Applied from right to left: the camera's position goes to the origin, is scaled, and lands
    // in the middle of `pixels`.
    return Affine::Translation(pixels.Centre()) * Affine::Scaling(Vector2(pixelsPerUnit)) *
           Affine::Translation(-Vector2(transform.Position()));
}
