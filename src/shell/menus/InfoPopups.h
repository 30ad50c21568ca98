#pragma once

#include "engine/ui/Builder.h"

/// Shows what the edition has to say about itself.
class AboutGamePopupController : public Component {
public:
    Ref<ui::Label> text;

private:
    void OnEnable() override;
};

/// What a developer asks about a device and its build.
class DebugPopupController : public Component {
public:
    void ShowPopup();

    Ref<ui::Label> text;
};

/// The hidden popups "AboutGame" and "DebugPopup".
ui::Builder AddAboutGamePopup(ui::Builder canvas);
ui::Builder AddDebugPopup(ui::Builder canvas);
