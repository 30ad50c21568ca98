#pragma once

#include "level/screen/ResultWindows.h"

/// Adds the hidden menu "LeaveLevelPanel". Its buttons "SettingsButton" and "LeaveLevelButton", which says `leave`, are
/// the caller's to wire.
ui::Builder BuildLevelMenu(ui::Builder canvas, const RunActions& actions, Caption leave);
