/*
 * Builds what the player sees once a run has ended: one window for a lost run and one for a won
 * run. `BuildGameResultPanel` has to come first, because both windows take the controller from the
 * panel it returns. While a window is being built, it stores references to its message, buttons
 * and stars in that controller, which can then fill them in without searching. The lose window
 * gets its ways on from the caller, while the win window uses `LevelActions`.
 */
#include "level/screen/ResultWindows.h"

#include "level/screen/StarsAnimation.h"
#include "shell/views/Effects.h"
#include "terms/Level.h"

using namespace ui::theme;

namespace {

/// The window's main action is orange, and the largest.
ui::Builder BuildMainButton(ui::Builder row, std::string name, Caption caption, Sprite glyph) {
    ui::Builder button = row.Button(std::move(name), std::move(caption), std::move(glyph));
    button.MinHeight(112).Padding({44, 10}).FontSize(42).Background(kOrange, ui::Panel::kRound, kLipDepth);
    // The button's picture is looked up by the name "Icon", so the glyph must not be left out by a
    // caller.
    button["Icon"].Size(60).Add<PulseAnimation>().amplitude = Vector2(0.08f);
    return button;
}

}  // namespace

// The lambdas hold copies of the `Ref`, since the parameter is gone by the time a button is
// pressed. `leaveGlyph` is not set here and so keeps its default, the map.
RunActions LevelActions(Ref<GameResultPanelController> results) {
    return {.restart = [results] { results->RestartMap(); },
            .replay = [results] { results->ReplayProgram(); },
            .leave = [results] { results->BackToMainMenu(); }};
}

ui::Builder BuildGameResultPanel(ui::Builder canvas) {
    ui::Builder panel = canvas.Group("GameResultPanel").Tag("GameResultPanel");
    panel.Add<GameResultPanelController>();
    return panel;
}

// Returns the row and not a button, so that a caller can pick one out by name, as the lose window
// does with "ReplayProgram". Renaming a button here breaks such a lookup.
ui::Builder BuildRunAgainButtons(ui::Builder window, const RunActions& actions) {
    return window.Row("Buttons", [&](ui::Builder& row) {
        row.Padding({0, 8, 0, 0});
        row.RoundButton("BackToMainMenu", actions.leaveGlyph).OnClick(actions.leave);
        row.Button("ReplayProgram", ScriptTerms::Level::Replay, "icons/eye").OnClick(actions.replay);
        BuildMainButton(row, "RestartMap", ScriptTerms::Level::Restart, "icons/replay").OnClick(actions.restart);
    });
}

void BuildLoseWindow(ui::Builder resultPanel, const RunActions& actions) {
    auto& results = resultPanel.Get<GameResultPanelController>();
    results.losePanel = resultPanel.Popup("LoseWindow", [&](ui::Builder& window) {
        // On a thin veil, so that the program can still be read.
        window.MinWidth(760).Padding({56, 32, 56, 40}).Spacing(18);
        window.Get<ui::Scrim>().color = kInk.WithAlpha(0.25f);

        // With 0.5 active and 3 inactive, the figure trembles for a seventh of each cycle: a short
        // shudder, then a long rest.
        auto& shiver = window.Image("Hero", "characters/vorrin-sad")
                           .Height(190)
                           .Anchor(ui::kTopLeft, {20, -96})
                           .Add<VibrationAnimation>();
        shiver.amplitude = {6, 2};
        shiver.speed = 120;
        shiver.activeDuration = 0.5f;
        shiver.inactiveDuration = 3;

        window.Title(ScriptTerms::Level_Popup::Title_lose);
        results.loseMessage = window.Label("Message").FontSize(36).MaxWidth(860);
        // The controller keeps the replay button itself, not the whole row.
        results.loseRunAgainButton = BuildRunAgainButtons(window, actions)["ReplayProgram"];
    });
}

void BuildWinWindow(ui::Builder resultPanel) {
    auto& results = resultPanel.Get<GameResultPanelController>();
    const RunActions actions = LevelActions(results);
    // The lambda borrows `results` and `actions` by reference, and `actions` is a local, so the
    // contents must be built before this function returns.
    results.winPanel = resultPanel.Popup("WinWindow", [&](ui::Builder& window) {
        window.MinWidth(860).Spacing(20);
        window.Image("Hero", "characters/vorrin-cheer").Height(230).Anchor(ui::kTopLeft, {10, -100});
        window.Title(ScriptTerms::Level_Popup::Title_win).FontSize(60);

        // `BuildStars` returns the whole rating. The animation sits on its child "Stars", beside
        // the empty places.
        results.starsAnimation = BuildStars(window)["Stars"];
        // Keeps the order of the children, so `stars[0]` is the leftmost and also the first to
        // spring up. This relies on "Stars" having no children but the stars.
        for (SceneObject* star : results.starsAnimation->object.Children()) results.stars.emplace_back(star);
        results.winMessage = window.Label("Message").FontSize(36).MaxWidth(820);

        window.Row("Buttons", [&](ui::Builder& row) {
            row.Padding({0, 12, 0, 0});
            row.RoundButton("BackToMainMenu", actions.leaveGlyph).OnClick(actions.leave);
            row.RoundButton("ReplayProgram", "icons/eye").Tint(kBlue).OnClick(actions.replay);
            row.Button("RestartMap", ScriptTerms::Level::Restart, "icons/replay").OnClick(actions.restart);
            // `RunActions` has no way to a next map, so this button is bound straight to the
            // controller.
            BuildMainButton(row, "NextMap", ScriptTerms::Level::Next, "icons/next")
                .OnClick(results, &GameResultPanelController::NextMap);
        });
    });
}
