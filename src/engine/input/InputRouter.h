#pragma once

#include <list>

#include "engine/input/Pointer.h"

/// The engine's side of `Input`: it turns the queued events into presses, clicks, drags and typing.
class InputRouter {
public:
    struct Pointer {
        PointerEvent event;
        bool isDown = false;
        Ref<SceneObject> pressedOver;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool hasDragged = false;
        std::vector<Ref<SceneObject>> hovered;
    };

    void Dispatch();
    /// `component` is a `KeyboardHandler`, or null for none.
    void Focus(Component* component);
    bool HasFocus(const Component& component) const { return focused == &component; }

    std::vector<InputEvent> queue;
    std::list<Pointer> pointers;
    std::vector<Key> pressedKeys;
    std::vector<Key> releasedKeys;
    Vector2 wheel;
    Vector2 lastPosition;
    int dragThreshold = 10;
    /// While this lives, a pointer that is down is the only one to be heard.
    Ref<Component> singleTouchOwner;

private:
    bool IsShutOut(const InputEvent& event) const;
    void Handle(const InputEvent& event);
    Pointer& Locate(const InputEvent& event);
    void Press(Pointer& pointer, PointerButton button);
    void Move(Pointer& pointer);
    void BeginDrag(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void Hover(Pointer& pointer, Ref<SceneObject> over);

    Ref<Component> focused;
};
