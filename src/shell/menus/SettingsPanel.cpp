/*
 * Builds the settings popup and the questions before logging out and leaving the game. Opening the
 * popup copies the stored preferences into the toggles, and changing a toggle calls the
 * PreferenceManager at once, so there is no separate step for saving. AddPlayerSettingsPanel
 * extends the plain panel by finding its "Options" column by name, so the two must agree on that
 * name.
 */
#include "shell/menus/SettingsPanel.h"

#include "shell/Utils.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/menus/LanguagePanel.h"
#include "terms/Level.h"
#include "terms/MainMenu.h"

using namespace ui::theme;
namespace Terms = ScriptTerms::MainMenu;

void SettingsPanelController::OnCreate() {
    // The manager itself is the listener, so it must exist before this panel is created.
    BackgroundMusicToggle->onValueChanged.Add(PreferenceManager::instance().Get(),
                                              &PreferenceManager::setBackgroundMusic);
    BackgroundSoundsToggle->onValueChanged.Add(PreferenceManager::instance().Get(), &PreferenceManager::setSoundEffect);
}

void SettingsPanelController::OnEnable() {
    // Read again at each opening, because the preferences may have changed while the panel was
    // hidden.
    BackgroundMusicToggle->ShowOn(PreferenceManager::instance()->isBackgroundMusicOn());
    BackgroundSoundsToggle->ShowOn(PreferenceManager::instance()->isSoundEffectsOn());
    // AddSettingsPanel does not set this button, so null is an ordinary case here.
    if (CalibrateCameraButton) CalibrateCameraButton->SetActive(true);
}

ui::Builder AddSettingsPanel(ui::Builder canvas, const ui::Builder::Content& moreOptions, std::string closeButton) {
    return canvas.Popup("SettingsPanel", [&](ui::Builder& popup) {
        auto& controller = popup.Add<SettingsPanelController>();
        popup.Title(Terms::Settings);
        ui::Builder options = popup.Column("Options").Align(ui::Align::Stretch).MinWidth(520);
        controller.BackgroundMusicToggle = options.Toggle("MusicToggle", Terms::Music, "icons/music");
        controller.BackgroundSoundsToggle = options.Toggle("SoundsToggle", Terms::Sounds, "icons/sound");

        ui::Builder language = options.Button("LanguageButton", Terms::ChooseLanguage, "icons/language");
        // The button's icon becomes the current flag. White leaves the flag's own colours
        // unchanged, and 72 by 48 keeps the proportions of the 180 by 120 flags in the language
        // panel.
        language.Add<FlagImageSetter>(language["Icon"].Size(72, 48).Tint(kWhite));
        // A screen's own buttons follow the language button, and those of AddPlayerSettingsPanel
        // come after them.
        options.With(moreOptions);

        AddCloseButton(popup, closeButton);
        // Built inside this popup and not on the canvas, so it cannot stay visible when the
        // settings are hidden.
        language.Opens(AddLanguagePanel(popup));
    });
}

ConfirmationDialogBox& AddExitGameConfirmPopup(ui::Builder canvas) {
    ConfirmationDialogBox& dialog = AddConfirmationDialog(canvas, "ExitGameConfirmPopup", Terms::ExitGamePopUp,
                                                          Terms::ExitGamePopupAdditionalMessage, "icons/power");
    dialog.onAccept.Add(dialog, [] { ApplicationUtils::Quit(); });
    return dialog;
}

ConfirmationDialogBox& AddLogOutConfirmPopup(ui::Builder canvas) {
    return AddConfirmationDialog(canvas, "LogOutConfirmPopup", ScriptTerms::Level::LogoutConfirmation,
                                 ScriptTerms::Level::LogoutConfirmationInfo, "icons/players");
}

ui::Builder AddPlayerSettingsPanel(ui::Builder canvas, std::function<void()> logOut,
                                   const ui::Builder::Content& moreOptions) {
    ui::Builder settings = AddSettingsPanel(canvas, moreOptions);
    ConfirmationDialogBox& logOutPopup = AddLogOutConfirmPopup(canvas);
    // The function is moved into the listener, so `logOut` must not be used below this line.
    logOutPopup.onAccept.Add(logOutPopup, std::move(logOut));

    ui::Builder options = settings["Options"];
    // The button only opens the question. Logging out waits for the listener attached above.
    options.Button("LogOutButton", ScriptTerms::Level::Logout, "icons/players").Tint(kSlate).Opens(logOutPopup.object);
    options.Button("ExitGameButton", Terms::ExitGame, "icons/power")
        .Tint(kRed)
        .Opens(AddExitGameConfirmPopup(canvas).object);
    return settings;
}
