/*
 * Turns the input events queued since the last dispatch into calls on scene objects. A pointer
 * event first passes the single-touch filter; then its pointer's record is found or made and what
 * lies under it refreshed, and only then is it pressed, moved or released. A press fixes the
 * targets for what follows, so a drag keeps reaching its object after the pointer has left it.
 * Keys and text go to the focused component instead.
 */
#include "engine/input/InputRouter.h"

#include "base/Log.h"

namespace {

template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// Looks at `start` itself first, then at its parents. An object whose handlers of this kind are
// all disabled is passed over, and a null `start` gives null.
template <class Handler>
SceneObject* NearestWith(const Ref<SceneObject>& start) {
    SceneObject* object = start.Get();
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (Handler* handler : HandlersOn<Handler>(*object)) {
        // Tested again before each call, because an earlier handler may have destroyed the object.
        if (object) Log::Guarded([&] { (handler->*method)(event); });
    }
}

}  // namespace

void InputRouter::Dispatch() {
    pressedKeys.clear();
    releasedKeys.clear();
    wheel = {};
    // Focus is taken from a hidden or disabled component before any key of this dispatch can reach
    // it.
    if (focused && !focused->IsActiveAndEnabled()) Focus(nullptr);

    // The queue is swapped for an empty one first, so an event that a handler adds waits for the
    // next dispatch and does not disturb this loop.
    for (const InputEvent& event : std::exchange(queue, {})) {
        Log::Guarded([&] { Handle(event); });
        // A lifted finger's record goes once its event is handled, so a later touch with the same
        // number starts afresh. The mouse keeps its record, since it hovers without being down.
        std::erase_if(pointers, [](const Pointer& pointer) { return pointer.event.IsTouch() && !pointer.isDown; });
    }
    // Things also come and go under a pointer that lies still.
    for (Pointer& pointer : pointers) Hover(pointer, ObjectAt(pointer.event.position));
}

void InputRouter::Focus(Component* component) {
    if (focused == component) return;
    // Changed before either handler is told, so `HasFocus` already gives the new answer inside
    // `OnFocusChanged`.
    const Ref<Component> previous = std::exchange(focused, component);
    if (auto* handler = dynamic_cast<KeyboardHandler*>(previous.Get())) handler->OnFocusChanged(false);
    if (auto* handler = dynamic_cast<KeyboardHandler*>(focused.Get())) handler->OnFocusChanged(true);
}

// While finger 1 is down, finger 2's press and moves are dropped, but finger 1's own moves pass.
// Releases are let through, so that a pointer that went down before the owner was set can still
// end its press.
bool InputRouter::IsShutOut(const InputEvent& event) const {
    using enum InputEvent::Type;
    if (!singleTouchOwner || (event.type != PointerDown && event.type != PointerMove)) return false;
    return std::ranges::any_of(
        pointers, [&](const Pointer& other) { return other.isDown && other.event.pointer != event.pointer; });
}

void InputRouter::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    if (IsShutOut(event)) return;
    switch (event.type) {
        case PointerDown: return Press(Locate(event), event.button);
        case PointerMove: return Move(Locate(event));
        case PointerUp:
            // Only the button that began the press ends it; letting go of another one meanwhile
            // changes nothing.
            if (Pointer& pointer = Locate(event); pointer.event.button == event.button) Release(pointer, false);
            return;
        case PointersLost:
            for (Pointer& pointer : pointers) Release(pointer, true);
            return;
        case Wheel: {
            // The turn is put on a copy, so the pointer's own record does not carry it into later
            // events.
            PointerEvent turn = Locate(event).event;
            turn.wheel = event.wheel;
            wheel += event.wheel;
            return Send(NearestWith<WheelHandler>(turn.over), &WheelHandler::OnWheel, turn);
        }
        case KeyUp: return releasedKeys.push_back(event.key);
        // A key going down is both recorded and sent to the focused handler; a key going up is
        // only recorded.
        case KeyDown: pressedKeys.push_back(event.key); [[fallthrough]];
        case Text:
        case Composition:
            if (auto* handler = dynamic_cast<KeyboardHandler*>(focused.Get())) handler->OnKeyboard(event);
    }
}

InputRouter::Pointer& InputRouter::Locate(const InputEvent& event) {
    auto pointer = std::ranges::find(pointers, event.pointer, [](const Pointer& known) { return known.event.pointer; });
    if (pointer == pointers.end()) {
        // A new record starts at the event's own position, which makes its first delta zero
        // instead of a jump from the origin. As `pointers` is a list, references to other records
        // stay valid.
        pointer = pointers.insert(pointer, {.event = {.pointer = event.pointer, .position = event.position}});
    }
    pointer->event.delta = event.position - pointer->event.position;
    pointer->event.position = lastPosition = event.position;
    Hover(*pointer, ObjectAt(event.position));
    return *pointer;
}

void InputRouter::Press(Pointer& pointer, PointerButton button) {
    // A second button pressed while the first is held is ignored.
    if (std::exchange(pointer.isDown, true)) return;
    pointer.event.button = button;
    pointer.event.pressPosition = pointer.event.position;
    pointer.event.wasCancelled = false;
    pointer.hasDragged = false;
    pointer.pressedOver = pointer.event.over;
    pointer.pressed = NearestWith<PressHandler>(pointer.event.over);
    // This comes before `OnPointerDown`, so that a handler can take the focus in that call and
    // keep it.
    if (focused && pointer.pressed != &focused->object) Focus(nullptr);
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void InputRouter::Move(Pointer& pointer) {
    if (!pointer.isDown) return;
    const PointerEvent& event = pointer.event;
    // Measured from the press, so slow movement adds up. With a threshold of 10, going from (100,
    // 100) to (106, 108) is a distance of exactly 10 and begins a drag. If nobody accepts, the
    // next move asks again.
    if (!pointer.hasDragged && glm::distance(event.position, event.pressPosition) >= float(dragThreshold))
        BeginDrag(pointer);
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

// Climbs from the object that was hit, not from the one that took the press. One accepting handler
// is enough to choose an object, and then all enabled drag handlers on it hear the drag.
void InputRouter::BeginDrag(Pointer& pointer) {
    const auto accepts = [&](const DragHandler* handler) { return handler->AcceptsDrag(pointer.event); };
    SceneObject* object = pointer.pressedOver.Get();
    while (object && std::ranges::none_of(HandlersOn<DragHandler>(*object), accepts)) object = object->Parent();
    // A child's finger wanders: a press that nothing wants to drag can still end as a click.
    if (!object) return;

    pointer.hasDragged = true;
    pointer.dragged = object;
    // Covers the whole way since the press, so what follows the deltas does not lag behind by the
    // threshold. Pressed at x 100, then moved to 104 and 112, the delta is 12, not 8.
    pointer.event.delta = pointer.event.position - pointer.event.pressPosition;
    // When another object takes the drag, as a list may from a button in it, the pressed one gets
    // its `OnPointerUp` now, and clearing the field keeps `Release` from sending a second.
    if (pointer.pressed != object)
        Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
    Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
}

void InputRouter::Release(Pointer& pointer, bool cancelled) {
    if (std::exchange(pointer.isDown, false)) {
        pointer.event.wasCancelled = cancelled;
        const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
        // Decided before `OnPointerUp` runs, since that handler may disable or move what is looked
        // at here. Pressing on one child of a button and releasing on another still clicks, as
        // both lead up to the same object.
        const bool isClick = !cancelled && !pointer.hasDragged && pointer.event.button == PointerButton::Primary &&
                             pressed == NearestWith<PressHandler>(pointer.event.over);
        Send(pressed, &PressHandler::OnPointerUp, pointer.event);
        if (isClick) Send(pressed, &PressHandler::OnPointerClick, pointer.event);
        Send(std::exchange(pointer.dragged, nullptr), &DragHandler::OnEndDrag, pointer.event);
    }
    if (pointer.event.IsTouch()) Hover(pointer, nullptr);
}

// Compares the object and all its ancestors with the chain of last time. Going from one child of a
// panel to another, the first child hears an exit and the second an enter, while the panel hears
// nothing.
void InputRouter::Hover(Pointer& pointer, Ref<SceneObject> over) {
    pointer.event.over = over;
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = over.Get(); object; object = object->Parent()) now.emplace_back(object);

    const auto before = std::exchange(pointer.hovered, now);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(now, object) == 0) Send(object, &HoverHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<SceneObject>& object : now) {
        if (std::ranges::count(before, object) == 0) Send(object, &HoverHandler::OnPointerEnter, pointer.event);
    }
}
