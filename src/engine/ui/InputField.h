#pragma once

#include "engine/ui/Controls.h"

namespace ui {

class Panel;

/// One line of text to type into.
class InputField : public Control, public DragHandler, public KeyboardHandler {
public:
    std::string GetText() const;
    /// Raises `onValueChanged` when the text changes.
    void SetText(const std::string& value);
    /// As if it had been tapped.
    void Focus();
    bool HasFocus() const;

    /// Shows dots, and gives nothing to the clipboard.
    bool isPassword = false;
    int characterLimit = 500;
    /// Asked about each character that is typed or pasted, with the place that it would take.
    std::function<bool(int index, char32_t character)> accepts;
    Event<const std::string&> onValueChanged;
    /// The enter key.
    Event<> onSubmit;
    Event<bool> onFocusChanged;

    /// All four lie in one clipped parent.
    Ref<Label> label;
    Ref<Label> placeholder;
    Ref<SceneObject> caretMark;
    Ref<SceneObject> selectionMark;

private:
    void Modify(DrawState& state) const override { state.opacity *= IsInteractable() ? 1 : 0.5f; }
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusChanged(bool hasFocus) override;

    void OnKey(const InputEvent& event);
    void OnShortcut(Key key);
    void MoveCaret(int index, bool selecting);
    int IndexAt(Vector2 screenPoint) const;
    std::pair<size_t, size_t> Selection() const;
    void Insert(const std::string& typed);
    void ReplaceSelection(const std::string& typed);
    void Erase(int direction);
    void FocusNext();
    std::string ShownText() const;
    float ScrollToCaret(float caretX);

    std::u32string text;
    std::u32string composition;
    int caret = 0;
    /// The other end of the selection.
    int anchor = 0;
    float scroll = 0;
    double blinkStart = 0;
};

}  // namespace ui
