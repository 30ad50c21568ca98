#pragma once

#include "engine/ui/Builder.h"
#include "markers/Types.h"

/// Flips a line order, and shows its name.
class ChangeDetectorSettings : public Component {
public:
    void change();

    static inline Orvani::Markers::LineOrder lineOrder = Orvani::Markers::LineOrder::TopBottom;
    Ref<ui::Label> text;

private:
    void OnFirstFrame() override { ShowName(); }
    void ShowName();
};

/// Adds the button "LineOrderButton".
ui::Builder BuildLineOrderButton(ui::Builder parent);
