/*
 * Edits one line of text, held as code points so that caret and anchor count characters instead of
 * bytes. OnKeyboard sends its events to Insert, OnKey or OnShortcut; changes of the text go
 * through ReplaceSelection, which ends in MoveCaret. Text still being composed is kept apart in
 * composition and is shown at the caret without being part of the text. OnLateFrame rebuilds the
 * label, the marks and the scroll from this state, so the other methods need not touch them.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "base/Text.h"
#include "engine/Desktop.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Builder.h"

namespace ui {
namespace {

constexpr float kCaretWidth = 3;

}  // namespace

std::string InputField::GetText() const {
    return Text::FromCodePoints(text);
}

// Selects the whole old text and replaces it, so the filter and the limit of ReplaceSelection
// apply, but accepts is not asked.
void InputField::SetText(const std::string& value) {
    anchor = 0;
    caret = int(text.size());
    ReplaceSelection(value);
}

void InputField::Focus() {
    Shared<InputRouter>().Focus(this);
}

bool InputField::HasFocus() const {
    return Shared<InputRouter>().HasFocus(*this);
}

void InputField::OnLateFrame() {
    // The label needs its new text before its layout is read below.
    label->SetText(ShownText());
    placeholder->object.SetActive(text.empty() && composition.empty());
    object.Get<Panel>().shape.outlineColor = HasFocus() ? theme::kBlue : theme::kLip;

    const TextLayout& layout = label->CurrentLayout();
    const float caretX = layout.CaretX(caret + int(composition.size()));
    // While something is composed, both ends fall on the caret, which hides the selection.
    const float anchorX = composition.empty() ? layout.CaretX(anchor) : caretX;
    const float left = ScrollToCaret(caretX);
    label->transform.localPosition.x = left;
    caretMark->transform.localPosition.x = left + caretX;
    // Lit for the first 0.6 of each unit since blinkStart. MoveCaret resets that, so a moved caret
    // shows at once.
    caretMark->SetActive(HasFocus() && std::fmod(Time::RealNow() - blinkStart, 1) < 0.6);
    selectionMark->transform.localPosition.x = left + std::min(caretX, anchorX);
    selectionMark->transform.sizeDelta.x = HasFocus() ? std::abs(caretX - anchorX) : 0;
}

float InputField::ScrollToCaret(float caretX) {
    const TextLayout& layout = label->CurrentLayout();
    const float room = label->object.Parent()->transform.Size().x - kCaretWidth;
    if (room <= 0) return 0;
    const float width = std::max(layout.size.x, caretX);
    if (width <= room) return (text.empty() ? Localization::IsRightToLeft() : layout.isRightToLeft) ? room - width : 0;
    // Scrolls no further than the caret needs, and leaves no gap after the end. With a room of 200
    // and a text 300 wide, a caret at 300 turns a scroll of 0 into 100, and moving it back to 150
    // keeps 100.
    scroll = std::min(std::clamp(scroll, caretX - room, caretX), width - room);
    return -scroll;
}

std::string InputField::ShownText() const {
    const std::u32string shown = std::u32string(text).insert(size_t(caret), composition);
    // One dot per code point keeps the caret positions valid in the hidden text.
    return Text::FromCodePoints(isPassword ? std::u32string(shown.size(), U'•') : shown);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Focus();
    MoveCaret(IndexAt(event.position), false);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (HasFocus()) MoveCaret(IndexAt(event.position), true);
}

int InputField::IndexAt(Vector2 screenPoint) const {
    return label->CurrentLayout().CaretAt(label->transform.WorldToLocal(screenPoint).x - label->TextCorner().x);
}

void InputField::OnFocusChanged(bool hasFocus) {
    composition.clear();
    MoveCaret(caret, false);
    Device<Desktop>().SetTextInput(hasFocus ? std::optional(transform.WorldRect()) : std::nullopt, isPassword);
    onFocusChanged.Raise(hasFocus);
}

void InputField::OnKeyboard(const InputEvent& event) {
    if (!IsInteractable()) return;
    if (event.type == InputEvent::Type::Composition) {
        composition = Text::ToCodePoints(event.text);
    } else if (event.type == InputEvent::Type::Text) {
        Insert(event.text);
    } else if (event.control) {
        OnShortcut(event.key);
    } else {
        OnKey(event);
    }
}

void InputField::OnKey(const InputEvent& event) {
    // In right-to-left text the next character lies to the left, so the arrows swap their steps.
    const int rightwards = label->CurrentLayout().isRightToLeft ? -1 : 1;
    switch (event.key) {
        case Key::Left: return MoveCaret(caret - rightwards, event.shift);
        case Key::Right: return MoveCaret(caret + rightwards, event.shift);
        case Key::Home: return MoveCaret(0, event.shift);
        case Key::End: return MoveCaret(int(text.size()), event.shift);
        case Key::Backspace: return Erase(-1);
        case Key::Delete: return Erase(1);
        case Key::Enter: return onSubmit.Raise();
        case Key::Tab: return FocusNext();
        default: return;
    }
}

void InputField::OnShortcut(Key key) {
    const auto [start, length] = Selection();
    if (key == Key::A) {
        anchor = 0;
        MoveCaret(int(text.size()), true);
    } else if (key == Key::V) {
        Insert(Device<Desktop>().Clipboard());
    } else if ((key == Key::C || key == Key::X) && length > 0 && !isPassword) {
        Device<Desktop>().SetClipboard(Text::FromCodePoints(text.substr(start, length)));
        if (key == Key::X) ReplaceSelection("");
    }
}

void InputField::MoveCaret(int index, bool selecting) {
    caret = std::clamp(index, 0, int(text.size()));
    if (!selecting) anchor = caret;
    blinkStart = Time::RealNow();
}

std::pair<size_t, size_t> InputField::Selection() const {
    return {size_t(std::min(caret, anchor)), size_t(std::abs(caret - anchor))};
}

void InputField::Insert(const std::string& typed) {
    std::u32string accepted;
    for (const char32_t character : Text::ToCodePoints(typed)) {
        // The place counts what was accepted so far: pasting "a-b" at 3 with the dash refused asks
        // about a at 3, the dash at 4 and b at 4.
        if (!accepts || accepts(int(Selection().first + accepted.size()), character)) accepted += character;
    }
    // Input that is refused entirely leaves the selection alone instead of deleting it.
    if (!accepted.empty()) ReplaceSelection(Text::FromCodePoints(accepted));
}

void InputField::ReplaceSelection(const std::string& typed) {
    const auto [start, length] = Selection();
    std::u32string inserted = Text::ToCodePoints(typed);
    std::erase_if(inserted, [](char32_t letter) {
        return letter < U' ' || letter == 0x7f || letter == 0x2028 || letter == 0x2029;
    });
    // Replaced letters free their places: with a limit of 10 and two of nine letters selected,
    // three may go in. The bound of 0 covers a text already longer than the limit.
    inserted = inserted.substr(0, size_t(std::max(0, characterLimit - int(text.size() - length))));

    const bool changes = text.compare(start, length, inserted) != 0;
    text.replace(start, length, inserted);
    composition.clear();
    MoveCaret(int(start + inserted.size()), false);
    if (changes) onValueChanged.Raise(GetText());
}

void InputField::Erase(int direction) {
    // Selects one character to remove. At the end of the text in that direction the caret stays
    // put, so nothing changes and no event is raised.
    if (caret == anchor) MoveCaret(caret + direction, true);
    ReplaceSelection("");
}

void InputField::FocusNext() {
    const auto fields = Scenes::FindAll<InputField>();
    const auto place = size_t(std::ranges::find(fields, this) - fields.begin());
    // Wraps from the last field to the first; an empty list would make the modulo divide by zero.
    if (!fields.empty()) fields[(place + 1) % fields.size()]->Focus();
}

}  // namespace ui
