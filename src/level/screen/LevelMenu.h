#pragma once

#include "engine/ui/Builder.h"

/// Adds the hidden menu "LeaveLevelPanel". Its buttons "RestartButton", "SettingsButton" and "LeaveLevelButton" are the
/// caller's to wire.
ui::Builder BuildLevelMenu(ui::Builder canvas, Caption leave, Sprite leaveGlyph);
