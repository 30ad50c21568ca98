/*
 * Builds the popup from top to bottom in the order of the calls and returns its builder, through
 * which the caller reaches the buttons it still has to wire.
 */
#include "level/screen/LevelMenu.h"

#include "shell/dialogs/Dialogs.h"
#include "terms/Level.h"
#include "terms/MainMenu.h"

ui::Builder BuildLevelMenu(ui::Builder canvas, const RunActions& actions, Caption leave) {
    return canvas.Popup("LeaveLevelPanel", [&](ui::Builder& menu) {
        menu.MinWidth(640).Align(ui::Align::Stretch);
        menu.Title(ScriptTerms::Level::Menu);
        // This button does no more than close the menu.
        menu.Button("ContinueButton", ScriptTerms::Level::Resume, "icons/play")
            .MinHeight(112)
            .FontSize(42)
            .Background(ui::theme::kOrange, 56, ui::theme::kLipDepth)
            .Closes(menu);
        menu.Button("RestartButton", ScriptTerms::Level::Restart, "icons/replay").OnClick(actions.restart);
        menu.Button("SettingsButton", ScriptTerms::MainMenu::Settings, "icons/settings");
        // Caption and glyph both come from the caller, so that they can fit the place to which the
        // screen leads back.
        menu.Button("LeaveLevelButton", leave, actions.leaveGlyph).Tint(ui::theme::kSlate);
        AddCloseButton(menu);
    });
}
