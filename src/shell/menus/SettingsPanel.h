#pragma once

#include "shell/dialogs/Dialogs.h"

/// Makes the two sound toggles show what is stored, and store what they are set to.
class SettingsPanelController : public Component {
public:
    Ref<ui::Toggle> BackgroundMusicToggle;
    Ref<ui::Toggle> BackgroundSoundsToggle;
    /// May be absent.
    Ref<SceneObject> CalibrateCameraButton;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// The hidden popup "SettingsPanel", with music, sounds and language. `moreOptions` adds a screen's own buttons to the
/// column "Options". The main menu calls the closing button "BackButton".
ui::Builder AddSettingsPanel(ui::Builder canvas, const ui::Builder::Content& moreOptions = {},
                             std::string closeButton = "CloseButton");

/// "ExitGameConfirmPopup", whose yes ends the game.
ConfirmationDialogBox& AddExitGameConfirmPopup(ui::Builder canvas);
/// "LogOutConfirmPopup". Its `onAccept` is the caller's to lead to the main menu.
ConfirmationDialogBox& AddLogOutConfirmPopup(ui::Builder canvas);

/// The settings of a screen on which a player is logged in. They also have "LogOutButton" and "ExitGameButton", whose
/// two confirmations are added to the canvas after them. `logOut` runs when the player confirms the first.
ui::Builder AddPlayerSettingsPanel(ui::Builder canvas, std::function<void()> logOut,
                                   const ui::Builder::Content& moreOptions = {});
