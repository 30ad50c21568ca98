#pragma once

#include "engine/ui/Builder.h"

/// Gives a main menu's settings the choice of the camera and its calibration. Their popups go on top of the canvas.
void AddCameraSettings(ui::Builder canvas, ui::Builder settings, Ref<SceneObject> mainPanel = {});
/// Gives a player's settings the choice of the side on which the camera window has its buttons.
void AddButtonSideSetting(ui::Builder canvas, ui::Builder settings);

// What those popups share.

/// A dark box with "Preview", and the hidden notice "NoDevicesText" over it.
ui::Builder BuildMonitor(ui::Builder parent);
ui::Builder BuildSaveButton(ui::Builder parent);

inline constexpr Color kSelectedButtonColor{0.707f, 0.969f, 0.875f, 1};
/// Marks a button as the chosen one of its kind, or as another.
void ShowChosen(ui::Builder button, bool isChosen, Color highlight = kSelectedButtonColor);
