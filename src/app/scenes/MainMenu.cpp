/*
 * Builds the main menu on one canvas: scenery, the main panel and the panels that its buttons
 * open. `AddMainPanel` makes the buttons without connecting them; `BuildMainMenu` looks them up by
 * name once the other panels exist and tells each what to open. Panels that take the main panel's
 * place also get a component that hides it.
 */
#include "terms/MainMenu.h"

#include "app/scenes/Scenes.h"
#include "capture/camera/settings/CameraSettings.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameVersion.h"
#include "shell/menus/ChooseAccountPanel.h"
#include "shell/menus/HidesMainPanel.h"
#include "shell/menus/InfoPopups.h"
#include "shell/menus/LanguagePanel.h"
#include "shell/menus/NewAccountPopup.h"
#include "shell/menus/Scenery.h"
#include "shell/menus/SettingsPanel.h"

namespace {

using namespace ui::theme;
namespace Terms = ScriptTerms::MainMenu;

// The names given here are the paths that `BuildMainMenu` looks up, such as
// "Buttons/SettingsButton", so a new name or another parent must be changed there too.
ui::Builder AddMainPanel(ui::Builder canvas) {
    return canvas.Group("MainPanel", [](ui::Builder& panel) {
        AddLogo(panel, 860).Anchor(ui::kCentre).At(0, 240);

        ui::Builder play = panel.Button("ChoosePlayerButton", Terms::Play, "icons/play").At(0, -70);
        play.MinWidth(480).MinHeight(kMainButton).Spacing(24).FontSize(64).Background(kOrange, ui::Panel::kRound, 12);
        play["Icon"].Size(76);

        panel.Row("Buttons", [](ui::Builder& row) {
            row.At(0, -240).Spacing(28).FollowsText();
            row.Button("SettingsButton", Terms::Settings, "icons/settings");
            row.Button("AboutButton", ScriptTerms::MainMenu_AboutGame::Title, "icons/info").Tint(kGreen);
        });

        panel.RoundButton("ExitButton", "icons/power").Anchor(ui::kTopRight, {kMargin, kMargin});
        ui::Builder language = panel.Button("LanguageButton", {}, "icons/language").Background(kCream, 24, kLipDepth);
        // `FlagImageSetter` works on the button's own icon, made 96 by 64 for a flag. The white
        // tint leaves the picture's colours as they are.
        language.Anchor(ui::kTopLeft, {kMargin, kMargin})
            .Add<FlagImageSetter>(language["Icon"].Size(96, 64).Tint(kWhite));

        ui::Builder version = panel.Pill("GameVersion").MinHeight(0).Padding({20, 2}).Anchor(ui::kBottom, {0, 24});
        version.Label("Text", GameVersion::Installed().ToLabel()).FontSize(kSmallText).Tint(kFaintInk);
    });
}

}  // namespace

void BuildMainMenu(Scene& scene) {
    ui::Builder canvas = ui::AddCanvas(scene);
    AddMenuScenery(canvas);
    ui::Builder main = AddMainPanel(canvas);

    ChooseAccountPanelController& chooser = AddChooseAccountPanel(canvas);
    ui::Builder players = chooser.object;
    ui::Builder newPlayer = AddNewAccountPopup(canvas);
    ui::Builder settings = AddSettingsPanel(canvas, {}, "BackButton");
    AddCameraSettings(canvas, settings, main);
    ui::Builder languages = AddLanguagePanel(canvas);
    ui::Builder about = AddAboutGamePopup(canvas);
    AddDebugPopup(canvas);

    main["ChoosePlayerButton"].Opens(players);
    // The slash leads to a child: the button lies inside the chooser's "ChoosePlayerPanel".
    players["ChoosePlayerPanel/NewPlayerButton"].Opens(newPlayer);
    main["Buttons/SettingsButton"].Opens(settings);
    main["LanguageButton"].Opens(languages);
    main["Buttons/AboutButton"].Opens(about);
    main["ExitButton"].Opens(AddExitGameConfirmPopup(canvas).object);
    // The popup for a new player and the exit question are not in this list, so they get no
    // `HidesMainPanel` here.
    for (ui::Builder panel :
         {players, ui::Builder(chooser.DeleteAccountConfirmPopUp->object), settings, languages, about}) {
        panel.Add<HidesMainPanel>(main);
    }

    AudioManager::ChangeBackgroundAudio(BackgroundAudio::kMainMenu);
}
