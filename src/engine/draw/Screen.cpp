/*
 * Composes the whole screen into one draw list, which Capture has the graphics device paint. The
 * order of the calls to the composer is the order of painting.
 */
#include "engine/draw/Screen.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Composer.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Theme.h"

Vector2 Screen::Size() {
    return Engine::Current().screenSize;
}

DrawList Screen::Draw() {
    Composer composer(Size());
    // Covers the whole screen beneath everything else. It comes from no component, and keeps the
    // default key 0 in each frame.
    composer.list.push_back({.size = Size(), .color = ui::theme::kInk, .bounds = {{}, Size()}});

    const auto canvases = ui::Canvas::BackToFront();
    const auto addCanvases = [&](bool backdrops) {
        for (const ui::Canvas* canvas : canvases) {
            if (canvas->isBackdrop == backdrops) composer.AddCanvas(canvas->object);
        }
    };
    auto cameras = Roster<Camera>::Active();
    // Stable, so that cameras of equal depth keep their order from the roster.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    addCanvases(true);
    for (const Camera* camera : cameras) composer.AddView(*camera, camera->ScreenRect());
    addCanvases(false);
    return std::move(composer.list);
}

Bitmap Screen::Capture() {
    return Device<GraphicsDevice>().Paint(Draw(), Size());
}
