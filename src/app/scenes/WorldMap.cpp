/*
 * Builds the world map with the player's stars, story buttons, menu buttons and windows. What
 * depends on progress is kept apart from what does not, so BuildProgress can replace the former
 * whenever the teacher tools ask for it, while the menu buttons and windows stay. The TWISTEL
 * edition gets a platform map, the others a module map with popups and a spaceship.
 * BuildMenuButtons has to run before the first BuildProgress, which expects the MenuButtons object
 * to be there.
 */
#include "terms/WorldMap.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/map/MapParts.h"
#include "capture/camera/settings/CameraSettings.h"
#include "level/screen/MainMenuButtons.h"
#include "level/tutorials/Compendium.h"
#include "level/tutorials/Tutorial.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/map/ProgressViews.h"
#include "shell/map/WorldButtons.h"
#include "shell/menus/SettingsPanel.h"
#include "shell/menus/TeacherTools.h"
#include "shell/story/OutroController.h"
#include "shell/views/LayoutHelpers.h"

namespace {

using namespace ui::theme;

void BuildPlayerPanel(ui::Builder controls) {
    controls.Pill("StarsCounterPanel", [](ui::Builder& pill) {
        pill.Anchor(ui::kTopLeft, {kMargin, kMargin}).Spacing(12);
        ui::Builder name = pill.Label("PlayerName").Bold().MaxWidth(340).Height(56);
        // Account names are shown as typed and on one line, so neither markup nor length can upset
        // the pill; the width stops at 340.
        name.Get<ui::Label>().wraps = name.Get<ui::Label>().isRichText = false;
        name.Get<ui::Label>().SetText(
            [] { return AccountsManager::ShownName(ResultsManager::instance()->currentAccountName); });
        pill.Image("Star", "ui/star").Size(56);
        auto& counter = pill.Add<StarsCounterPanelController>();
        // The counter must have its number view before the next line uses it to set the colours.
        counter.nv = BuildNumberView(pill, "Count", 36);
        counter.nv->setColors(kClear, kInk);
    });
}

void BuildStoryButtons(ui::Builder controls) {
    controls.Column("StoryButtons", [](ui::Builder& column) {
        auto& buttons = column.Add<MainMenuButtons>();
        // Stacked, they would cover the lowest platforms.
        if (IsEdition(Edition::TWISTEL)) column.Arranged<ui::Row>();
        column.Anchor(ui::kBottomLeft, {kMargin, kMargin}).Align(ui::Align::Stretch);
        column.Button("IntroButton", ScriptTerms::WorldMap::IntroButton, "icons/picture")
            .Tint(kCream)
            .OnClick(buttons, &MainMenuButtons::showIntro);
        column.Button("OutroButton", ScriptTerms::WorldMap::OutroButton, "icons/video")
            .Tint(kCream)
            .OnClick(buttons, &MainMenuButtons::ShowOutro)
            .Add<UnlockOutroButton>();
    });
}

/// Builds anew all that depends on the player's progress. The menu buttons stay, above the map and below its popups.
void BuildProgress(ui::Builder menu) {
    // The child is followed without a check, so MenuButtons must already exist under this name,
    // even on the first build.
    SceneObject& menuButtons = *menu.Object().Child("MenuButtons");
    for (SceneObject* part : menu.Object().Children()) {
        // Removed at once, not at some later point, so that the new parts do not share the menu
        // with old ones of the same name. The path lookup of WorldButtons below could otherwise
        // find the old map.
        if (part != &menuButtons) part->DestroyNow();
    }

    // Made before the map because the map's builders need it as a parent, although it has to end
    // up on top. The reordering at the end of the function puts that right.
    ui::Builder popUps = menu.Group("PopUps");
    auto& buttons = popUps.Add<WorldButtons>();
    if (IsEdition(Edition::TWISTEL)) {
        BuildPlatformMap(menu, popUps);
    } else {
        BuildModuleMap(menu);
        // Looks up WorldButtons in the menu, which the module map has to create first.
        BuildModulePopUps(popUps, menu["WorldButtons"]);
        BuildSpaceship(menu, popUps);
        buttons.worldsContainer = popUps;
    }
    BuildPlayerPanel(menu);
    BuildStoryButtons(menu);
    // The two calls must keep this order, as the later one ends on top. From back to front the
    // result is map, player panel and story buttons, then menu buttons, then popups.
    menuButtons.BringToFront();
    popUps.Object().BringToFront();
}

void BuildMenuButtons(ui::Builder menu, ui::Builder windows) {
    ui::Builder settings = AddPlayerSettingsPanel(windows, &WorldButtons::loadMainMenu);
    AddButtonSideSetting(windows, settings);
    // Leaving the program is offered on desktop systems; the switch takes the list of platforms on
    // which the button is enabled.
    settings["Options/ExitGameButton"].Add<PlatformObjectSwitch>().EnableOn = {RuntimePlatform::Linux,
                                                                               RuntimePlatform::Windows};

    menu.Column("MenuButtons", [&](ui::Builder& column) {
        column.Anchor(ui::kTopRight, {kMargin, kMargin}).Align(ui::Align::End);
        column.Row("TopRow", [&](ui::Builder& row) {
            // Another pupil's map does not open at the level that was played last.
            AddTeacherToolsToMap(row, windows, [menu]() mutable {
                // Runs from a button that itself sits in MenuButtons, the one part that
                // BuildProgress spares, so the button is not destroyed in the middle of its own
                // action.
                menu.With(BuildProgress);
            }).OnClick(WorldButtons::ForgetLastLevel);
            BuildCompendiumButton(row);
            // The popup is looked up by name in the windows group, so it has to be there by now;
            // the settings panel was added above for that reason among others.
            row.RoundButton("MainMenuButton", "icons/home").Opens(windows["LogOutConfirmPopup"]);
            row.RoundButton("SettingsButton", "icons/settings").Opens(settings);
        });
    });
}

}  // namespace

void BuildWorldMap(Scene& scene) {
    ui::Builder screen = ui::AddCanvas(scene).Group("MainMenu");
    ui::Builder menu = screen.Group("WorldMenu");
    // A sibling of the menu and added after it, so windows lie over the map and are left alone
    // when the progress is rebuilt.
    ui::Builder windows = screen.Group("Windows");
    BuildMenuButtons(menu, windows);
    BuildProgress(menu);
    BuildCompendium(windows);
    BuildTutorialHost(windows);

    // The audio manager is one of those made in the starting scene, which must have run before
    // this map is built.
    BackgroundAudio& audio = *BackgroundAudio::instance();
    audio.DisableAmbience();
    audio.ChangeBackgroundAudio(IsEdition(Edition::TWISTEL) ? BackgroundAudio::kPlatformMap
                                                            : BackgroundAudio::kMainMenu);
}
