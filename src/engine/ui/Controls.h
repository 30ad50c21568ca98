#pragma once

#include "engine/draw/Graphic.h"
#include "engine/input/Pointer.h"
#include "engine/text/Localization.h"

namespace ui {

class Label;

/// Raised when a button or a toggle is tapped, before its own listeners: the place for a click sound.
Event<>& AnyControlTapped();

/// What all pressable widgets share. A panel on its object sinks under a press and turns grey when the control is not
/// interactable; without one, the widget shrinks and fades.
class Control : public Modifier, public PressHandler {
public:
    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    void Modify(DrawState& state) const override;

    bool interactable = true;
    /// Switch it off where the widget has a picture of its own for that state.
    bool dimsWhenDisabled = true;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }
    void OnDisable() override { isPressed = false; }

private:
    bool isPressed = false;
};

class Button : public Control {
public:
    /// Does what a tap does, so nothing while the button is not interactable.
    void Click();

    Event<> onClick;

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

class Toggle;

/// At most one of its toggles is on.
class ToggleGroup : public Component {
public:
    void SetAllTogglesOff();

    /// Whether a tap on the toggle that is on switches it off.
    bool allowsNone = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when the value changes; `ShowOn` does not.
    void SetOn(bool value);
    void ShowOn(bool value);
    void JoinGroup(ToggleGroup& newGroup);

    Event<bool> onValueChanged;
    /// Raised by every change, for the widgets that show the state.
    Event<bool> onShown;

private:
    void OnPointerClick(const PointerEvent&) override;

    bool isOn = false;
    Ref<ToggleGroup> group;
};

class Slider : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// Raises `onValueChanged` when the value changes; `ShowValue` does not.
    void SetValue(float newValue);
    void ShowValue(float newValue);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    /// The handle travels along its parent, and the fill reaches up to it.
    Ref<SceneObject> handle;
    Ref<SceneObject> fill;

private:
    void Modify(DrawState& state) const override { state.opacity *= IsInteractable() ? 1 : 0.5f; }
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
};

/// A button that opens a list of options, "Options/List/Option0" and so on, over everything on its canvas.
class Dropdown : public Control {
public:
    int Value() const { return value; }
    /// Raises `onValueChanged` when the value changes; `ShowValue` does not.
    void SetValue(int index);
    void ShowValue(int index);

    std::vector<Caption> options;
    Ref<Label> label;
    Event<int> onValueChanged;

private:
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void Close();

    int value = 0;
    Ref<SceneObject> list;
};

}  // namespace ui
