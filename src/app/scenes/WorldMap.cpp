#include "terms/WorldMap.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/map/MapParts.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/map/ProgressViews.h"
#include "shell/map/WorldButtons.h"
#include "shell/story/OutroController.h"

namespace {

using namespace ui::theme;

void BuildPlayerPanel(ui::Builder controls) {
    controls.Pill("StarsCounterPanel", [](ui::Builder& pill) {
        pill.Anchor(ui::kTopLeft, {kMargin, kMargin}).Spacing(12);
        ui::Builder name = pill.Label("PlayerName").Bold().MaxWidth(340).Height(56);
        name.Get<ui::Label>().wraps = name.Get<ui::Label>().isRichText = false;
        name.Get<ui::Label>().SetText(
            [] { return AccountsManager::ShownName(ResultsManager::instance()->currentAccountName); });
        pill.Image("Star", "ui/star").Size(56);
        auto& counter = pill.Add<StarsCounterPanelController>();
        counter.nv = BuildNumberView(pill, "Count", 36);
        counter.nv->setColors(kClear, kInk);
    });
}

void BuildStoryButtons(ui::Builder controls) {
    controls.Column("StoryButtons", [](ui::Builder& column) {
        column.Anchor(ui::kBottomLeft, {kMargin, kMargin}).Align(ui::Align::Stretch);
        column.Button("IntroButton", ScriptTerms::WorldMap::IntroButton, "icons/picture")
            .Tint(kCream)
            .OnClick(LoadingSceneManager::instance(), &LoadingSceneManager::LoadIntro);
        column.Button("OutroButton", ScriptTerms::WorldMap::OutroButton, "icons/video")
            .Tint(kCream)
            .OnClick(LoadingSceneManager::instance(), &LoadingSceneManager::LoadOutro)
            .Add<UnlockOutroButton>();
    });
}

void BuildMenuButtons(ui::Builder controls, ui::Builder windows, WorldButtons& buttons) {
    (void)windows;
    controls.Column("MenuButtons", [&](ui::Builder& column) {
        column.Anchor(ui::kTopRight, {kMargin, kMargin});
        column.RoundButton("LogOutButton", "icons/home").OnClick(buttons, &WorldButtons::loadMainMenu);
    });
}

}  // namespace

void BuildWorldMap(Scene& scene) {
    const bool hasPlatforms = IsEdition(Edition::TWISTEL);
    ui::Builder screen = ui::AddCanvas(scene).Group("MainMenu");
    ui::Builder menu = screen.Group("WorldMenu");
    ui::Builder windows = screen.Group("Windows");
    auto& buttons = screen.Add<WorldButtons>();

    if (hasPlatforms) {
        BuildPlatformMap(menu, windows);
    } else {
        BuildModuleMap(menu);
    }
    ui::Builder controls = menu.Group("Controls");
    if (!hasPlatforms) {
        buttons.worldsContainer = menu.Group("PopUps");
        BuildModulePopUps(*buttons.worldsContainer, menu["WorldButtons"]);
        BuildSpaceship(controls, windows);
    }
    BuildPlayerPanel(controls);
    BuildStoryButtons(controls);
    BuildMenuButtons(controls, windows, buttons);

    BackgroundAudio::instance()->DisableAmbience();
    AudioManager::ChangeBackgroundAudio(hasPlatforms ? BackgroundAudio::kPlatformMap : BackgroundAudio::kMainMenu);
}
