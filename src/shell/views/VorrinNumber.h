#pragma once

#include "shell/views/NumberView.h"

/// The outlined number as a bound view: it follows its fields. Make one with `BuildVorrinNumber`.
class VorrinNumber : public Component {
public:
    /// Bold, italic, size and colour tags may stand in square brackets, and a backslash and n break the line.
    Bindable<std::string> Text;
    Bindable<int> FontSize{32};
    /// One of the places `ui::kTopLeft` to `ui::kBottomRight`.
    Bindable<Vector2> TextAlignment{ui::kLeft};
    Bindable<Color> NumberForegroundColor{kWhite};
    Bindable<Color> NumberBackgroundColor{ui::theme::kInk};
    /// It is as large as its text, in place of the size that it was given.
    Bindable<bool> AdjustToText;

private:
    void OnCreate() override;
};

ui::Builder BuildVorrinNumber(ui::Builder parent, std::string name);
