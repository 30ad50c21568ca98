#pragma once

#include "level/screen/GameResultPanelController.h"

/// The ways on from a run, which differ between a level and a quest.
struct RunActions {
    /// Loads the board afresh, for a new program.
    std::function<void()> restart;
    /// The same, and runs the last program again.
    std::function<void()> replay;
    std::function<void()> leave;
    /// Shows where `leave` leads.
    Sprite leaveGlyph = "icons/map";
};

/// What the controller does for a level.
RunActions LevelActions(Ref<GameResultPanelController> results);

/// Adds the object "GameResultPanel" with its controller, and no windows yet.
ui::Builder BuildGameResultPanel(ui::Builder canvas);
/// The row "Buttons", to leave, to watch again and to try again.
ui::Builder BuildRunAgainButtons(ui::Builder window, const RunActions& actions);
void BuildLoseWindow(ui::Builder resultPanel, const RunActions& actions);
void BuildWinWindow(ui::Builder resultPanel);
