#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

enum class Key {
    Other,
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Plus,
    Minus,
    A,
    C,
    V,
    X
};
enum class PointerButton { Primary, Secondary };

/// Something that the player did, as the window reports it. Positions are screen pixels from the lower left corner.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        /// The system has taken every pointer away, as when the window loses the focus.
        PointersLost,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        /// What an input method shows while a text is still being put together.
        Composition,
    };

    static constexpr int kMouse = -1;

    Type type;
    /// `kMouse`, or the number of a finger.
    int pointer = kMouse;
    PointerButton button = PointerButton::Primary;
    Vector2 position;
    /// In notches; up is positive.
    Vector2 wheel;
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
    std::string text;
};

/// The state of mouse, fingers and keys in this frame.
namespace Input {

/// Queues an event for the next frame.
void Post(InputEvent event);

bool WasPressed(Key key);
bool WasReleased(Key key);
Vector2 WheelDelta();
/// The fingers on the screen, in the order they came down.
std::vector<Vector2> Touches();
/// Where the mouse or the first finger is, or last was.
Vector2 PointerPosition();
/// A finger holds the primary button.
bool IsHeld(PointerButton button = PointerButton::Primary);

/// How many pixels a pointer must move before its press becomes a drag.
int DragThreshold();
void SetDragThreshold(int pixels);

}  // namespace Input
