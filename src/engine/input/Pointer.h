#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

/// A mouse or a finger at work. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int pointer = InputEvent::kMouse;
    PointerButton button = PointerButton::Primary;
    Vector2 position;
    Vector2 pressPosition;
    /// Since the last drag event.
    Vector2 delta;
    Vector2 wheel;
    /// The topmost object under the pointer.
    Ref<SceneObject> over;
    /// The drag ended because the system took the pointer away.
    bool wasCancelled = false;

    bool IsTouch() const { return pointer != InputEvent::kMouse; }
};

// A component hears pointers by deriving from these. An event goes to the topmost thing under the pointer, a graphic
// that blocks it or else a collider, and from there up to the nearest object that has a handler for it.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The primary button was released over the object that it was pressed on, and no drag began in between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// A drag that is refused is offered to the handlers further up.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Told about the object and all below it. A finger enters as it comes down, and leaves as it lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// Hears keys and text while its component has the focus.
class KeyboardHandler {
public:
    virtual void OnKeyboard(const InputEvent&) = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;

protected:
    ~KeyboardHandler() = default;
};

/// The pointer's doings as events, for wiring in a scene. It takes drags only if somebody listens to them.
class PointerEvents : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onEnter, onExit;
    /// Narrows the drags that it takes, such as to those across a list's direction.
    std::function<bool(const PointerEvent&)> dragFilter;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    bool AcceptsDrag(const PointerEvent& event) const override {
        return (onBeginDrag.HasListeners() || onDrag.HasListeners()) && (!dragFilter || dragFilter(event));
    }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
};

/// The topmost object that a pointer at that screen point would reach.
Ref<SceneObject> ObjectAt(Vector2 screenPoint);
