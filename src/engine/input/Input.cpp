/*
 * Answers questions about the player's input from the shared InputRouter, and holds no state of
 * its own. Post only appends to the router's queue; the other calls read or set the router's
 * fields directly.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/InputRouter.h"

namespace Input {

void Post(InputEvent event) {
    Shared<InputRouter>().queue.push_back(std::move(event));
}

bool WasPressed(Key key) {
    return std::ranges::count(Shared<InputRouter>().pressedKeys, key) > 0;
}

bool WasReleased(Key key) {
    return std::ranges::count(Shared<InputRouter>().releasedKeys, key) > 0;
}

Vector2 WheelDelta() {
    return Shared<InputRouter>().wheel;
}

std::vector<Vector2> Touches() {
    std::vector<Vector2> touches;
    for (const auto& pointer : Shared<InputRouter>().pointers) {
        if (pointer.event.IsTouch()) touches.push_back(pointer.event.position);
    }
    return touches;
}

Vector2 PointerPosition() {
    const auto touches = Touches();
    // Fingers take precedence over the mouse; without a touch, the router's last position is used.
    return touches.empty() ? Shared<InputRouter>().lastPosition : touches.front();
}

bool IsHeld(PointerButton button) {
    // Looks at all pointers, so the mouse or any one finger is enough.
    return std::ranges::any_of(Shared<InputRouter>().pointers,
                               [&](const auto& pointer) { return pointer.isDown && pointer.event.button == button; });
}

int DragThreshold() {
    return Shared<InputRouter>().dragThreshold;
}

void SetDragThreshold(int pixels) {
    Shared<InputRouter>().dragThreshold = pixels;
}

}  // namespace Input
