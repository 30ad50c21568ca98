/*
 * Turns pointer events into changes of value and tells listeners about them. Toggles, sliders and
 * dropdowns split this in two: the `Show` methods store and display a value, and the `Set` methods
 * call them and then raise `onValueChanged` if the value has changed. Taps on buttons, toggles and
 * dropdowns also raise one shared event first.
 */
#include "engine/ui/Controls.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Builder.h"

namespace ui {
namespace {

struct TapFeedback {
    Event<> tapped;
};

}  // namespace

Event<>& AnyControlTapped() {
    return Shared<TapFeedback>().tapped;
}

bool Control::IsInteractable() const {
    // Begins with the control's own object, so a group beside the control counts too. One
    // switched-off group anywhere above is enough to disable it.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->TryGet<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

void Control::Modify(DrawState& state) const {
    const bool isDimmed = !interactable && dimsWhenDisabled;
    if (auto* panel = dynamic_cast<Panel*>(object.Playing<Graphic>()); panel && panel->lip > 0) {
        panel->isSunk = isPressed;
        panel->isGreyed = isDimmed;
        // A panel with a lip shows both states itself, so the widget is not shrunk or faded on top
        // of that.
        return;
    }
    if (isPressed) ScaleAboutCentre(state, 0.95f);
    if (isDimmed) state.opacity *= 0.5f;
}

void Control::OnPointerDown(const PointerEvent& event) {
    isPressed = event.button == PointerButton::Primary && IsInteractable();
}

void Button::Click() {
    if (!IsInteractable()) return;
    AnyControlTapped().Raise();
    onClick.Raise();
}

void ToggleGroup::SetAllTogglesOff() {
    // Iterates over a copy, because `SetOn` raises events whose listeners may make toggles join or
    // leave the group.
    for (const Ref<Toggle>& toggle : std::vector(toggles)) {
        if (toggle) toggle->SetOn(false);
    }
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    ShowOn(value);
    onValueChanged.Raise(value);
}

void Toggle::ShowOn(bool value) {
    // Must come before `isOn` is set, or this toggle would be switched off along with the rest.
    // The others go through `SetOn`, so their `onValueChanged` is raised even when this one is
    // merely shown.
    if (value && !isOn && group) group->SetAllTogglesOff();
    isOn = value;
    onShown.Raise(value);
}

void Toggle::JoinGroup(ToggleGroup& newGroup) {
    // Leaving first also means that joining the same group again adds no second entry.
    if (group) std::erase(group->toggles, this);
    group = newGroup;
    newGroup.toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group that does not allow none, a tap on the toggle that is on is ignored entirely,
    // without raising the shared event.
    if (!IsInteractable() || (isOn && group && !group->allowsNone)) return;
    AnyControlTapped().Raise();
    SetOn(!isOn);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    ShowValue(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::ShowValue(float newValue) {
    // Rounds before clamping, so the limits have the last word.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
}

void Slider::OnLateFrame() {
    // The share of the track that is filled: 15 in a range of 10 to 20 gives 0.5. An empty range
    // gives 0 instead of a division by zero.
    const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    handle->transform.anchorMin.x = handle->transform.anchorMax.x = fill->transform.anchorMax.x = share;
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = handle->Parent()->transform.WorldRect();
    if (!IsInteractable() || track.Width() <= 0) return;
    // A press also arrives here, so a tap on the track moves the handle at once. Positions beyond
    // its ends are held to the limits by `ShowValue`.
    SetValue(Lerp(minValue, maxValue, (event.position.x - track.min.x) / track.Width()));
}

void Dropdown::SetValue(int index) {
    const int before = value;
    ShowValue(index);
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::ShowValue(int index) {
    if (index < 0 || index >= int(options.size())) return;
    value = index;
    label->SetText(options[size_t(index)]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    AnyControlTapped().Raise();

    SceneObject& canvas = object.FindInParents<Canvas>()->object;
    // The cover fills the canvas beneath the list, so a tap outside the list lands on it and
    // closes the list.
    Builder cover = Builder(canvas).Group("Options").BlocksPointer();
    cover.Add<PointerEvents>().onClick.Add(this, &Dropdown::Close);
    list = cover;

    Builder column =
        cover.Panel("List").Outline(theme::kInk, 4).Padding(22).Spacing(16).Align(Align::Stretch, Align::Start);
    for (int index = 0; index < int(options.size()); ++index) {
        column.Button("Option" + std::to_string(index), options[size_t(index)], index == value ? "icons/check" : "")
            .Tint(index == value ? theme::kBlue : theme::kSand)
            .OnClick(*this, [this, index] {
                Close();
                SetValue(index);
            });
    }

    // Brings the dropdown's rectangle into canvas units, in which the list is measured and placed.
    const Rect own = canvas.transform.ToWorld().Inverse().Bounds(transform.WorldRect());
    const Vector2 size = PreferredSize(column.MinWidth(own.Width()).Object());
    // How far the list's centre may move from the canvas's centre: a list 400 high on a canvas
    // 1000 high gets 300, less the lip. A dropdown near the bottom edge thus has its list pushed
    // up until it fits.
    const Vector2 reach = (canvas.transform.Size() - size) / 2.0f - theme::kLipDepth;
    const auto within = [](float place, float limit) { return std::max(-limit, std::min(place, limit)); };
    column.At(within(own.Centre().x, reach.x), within(own.min.y - theme::kGap - size.y / 2, reach.y));
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list hangs on the canvas, not below this object, so it would otherwise stay open when
    // the dropdown is hidden.
    Close();
}

void Dropdown::Close() {
    if (list) list->Destroy();
}

}  // namespace ui
