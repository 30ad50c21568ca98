/*
 * Switches a line order that all instances share between its two values, and shows the current one
 * on a button.
 */
#include "selftest/debug/ChangeDetectorSettings.h"

using enum Orvani::Markers::LineOrder;

void ChangeDetectorSettings::change() {
    lineOrder = lineOrder == BottomTop ? TopBottom : BottomTop;
    ShowName();
}

void ChangeDetectorSettings::ShowName() {
    text->SetText(lineOrder == BottomTop ? "BottomTop" : "TopBottom");
}

ui::Builder BuildLineOrderButton(ui::Builder parent) {
    ui::Builder button = parent.Button("LineOrderButton", "", "icons/sync");
    auto& settings = button.Add<ChangeDetectorSettings>();
    // Must be set by the first frame, when ShowName fills in the text left empty above.
    settings.text = button["Text"];
    return button.OnClick(settings, &ChangeDetectorSettings::change);
}
