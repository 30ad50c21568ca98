/*
 * Lays out the scrolling sky from back to front: scenery, launch pad, platforms, the guiding hand
 * and the hero. Planets, bats and platforms are put down through `Place`, and a platform's point
 * follows from its level number or from the level that opens it. The first module's level count
 * sets the width of the sky. The hero comes last and is handed the platforms, the scroll panel and
 * the task popup, and his jump is a chain of animations that calls back into his movement.
 */
#include <cmath>

#include "app/scenes/map/MapParts.h"
#include "base/Text.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/map/PlatformMapViews.h"
#include "shell/map/ProgressViews.h"
#include "shell/views/Decorations.h"

namespace {

using namespace ui::theme;

// Places count from the middle of the sky's left edge.
constexpr Vector2 kLaunchPad{270, -130};
constexpr float kFirstPlatformX = 640;
constexpr float kPlatformSpacing = 236;
constexpr float kBonusHeight = 250;
constexpr float kEndMargin = 560;
constexpr Vector2 kHillsSize{1600, 360};

// Both anchors go to the same point on the left edge, so the width of the sky does not change
// where a widget stands.
ui::Builder Place(ui::Builder widget, Vector2 point) {
    widget.Floating().Object().transform.anchorMin = widget.Object().transform.anchorMax = ui::kLeft;
    return widget.At(point.x, point.y);
}

// The height repeats every four levels: levels 1 to 4 stand at -110, -35, -110 and -185. Level 1
// is at x = 640, and each further level 236 to the right.
Vector2 MainPlatformPlace(int level) {
    return {kFirstPlatformX + float(level - 1) * kPlatformSpacing, -110 - 75 * std::cos(float(level) * kPi / 2)};
}

/// A bonus platform floats above the level that opens it.
Vector2 PlatformPlace(int module, int level) {
    if (module == PlatformController::kMainModule) return MainPlatformPlace(level);
    const auto& modules = GameConfigManager::instance()->GameConfig.ModulesConfiguration;
    // The last entry of the level's list, split at the semicolons, is read as the scene that opens
    // it. If that is main level 5, the bonus platform stands at x = 640 + 4 * 236 = 1584. If the
    // entry cannot be parsed or names another module, the bonus level's own number picks the
    // column.
    const auto opener = Utils::ParseSceneName(Text::Split(modules[module - 1].module[level - 1], ';').back());
    const bool followsMainLevel = opener && opener->module == PlatformController::kMainModule;
    return {MainPlatformPlace(followsMainLevel ? opener->level : level).x, kBonusHeight};
}

void BuildBat(ui::Builder sky, Vector2 place) {
    Place(sky.Image("Bat", "map/bat-up").Width(104), place).With([](ui::Builder& bat) {
        bat.Add<Animator>().Loop("flap", 0.4f, [&image = bat.Get<ui::Image>()](float t) {
            image.sprite = t < 0.5f ? "map/bat-up" : "map/bat-down";
        });
        bat.Add<AnimationRandomizer>();
        bat.Add<BatsFlyPositionPingPong>();
    });
}

// The hills run on past the sky's right end: at a width of 3324 the strips start at 0, 1598, 3196
// and 4794. The bats come in pairs, one pair for every four platform spacings.
void BuildScenery(ui::Builder sky, float width) {
    struct Planet {
        const char* picture;
        float width;
        Vector2 place;
        float parallax;
    };
    constexpr Planet kPlanets[] = {
        {"map/planet-teal", 110, {560, 290}, 0.35f},   {"map/planet-ringed", 340, {1020, 250}, 0.5f},
        {"map/planet-pink", 150, {1800, 330}, 0.4f},   {"story/globe", 130, {2550, 330}, 0.3f},
        {"map/planet-ringed", 200, {3300, 330}, 0.7f}, {"map/planet-teal", 210, {3230, 320}, 0.6f},
    };
    for (const Planet& planet : kPlanets) {
        Place(sky.Image("Planet", planet.picture).Width(planet.width), planet.place)
            .Add<PlanetParalaxEffect>(planet.parallax);
    }
    // The strips overlap a little, so that no seam shows.
    for (float x = 0; x < width + kHillsSize.x; x += kHillsSize.x - 2) {
        sky.Image("Hills", "map/crystal-hills").Anchor(ui::kBottomLeft, {x, -30});
    }
    for (float x = 840; x < width; x += 4 * kPlatformSpacing) {
        BuildBat(sky, {x, 130});
        BuildBat(sky, {x + 120, 180});
    }
}

void BuildLaunchPad(ui::Builder sky) {
    Place(sky.Group("LaunchPad").Size(0), kLaunchPad).With([](ui::Builder& pad) {
        pad.Image("Rock", "map/launch-pad").At(0, -47);
        // `layer` is a `std::string` so that `+` can join it to the literal. These layers share
        // their place with the whole ship, which is drawn over them, so they line up with it.
        for (const std::string layer : {"outline", "legs", "hull"}) pad.Image(layer, "ship/" + layer).At(-60, 176);
        pad.Add<SpaceshipController>().items = {pad.Image("Ship", "ship/whole").At(-60, 176),
                                                AddSparkle(pad, 90).At(-10, 330)};
    });
}

void BuildPlatform(ui::Builder container, int module, int level) {
    // Its middle is where the hero's feet stand, and a tap on him counts too.
    ui::Builder platform = container.Group(PlatformController::NameFor(module, level)).Size(200, 270).Clickable();
    Place(platform, PlatformPlace(module, level)).Get<ui::Button>().dimsWhenDisabled = false;
    platform.Image("Rock", "map/platform").At(0, -51);
    platform.Image("PlatformMark", "map/platform-mark").At(0, 1);
    BuildNumberView(platform, "PlatformText", 54).At(-17, -58);
    BuildNumberView(platform, "PlatformText2nd", 54).At(17, -58);
    if (module != PlatformController::kMainModule) platform.Image("Gem", "objects/diamond").Size(66).At(0, -62);
    if (!ResultsManager::instance()->IsLevelActive(Utils::GetSceneName(module, level))) {
        platform.Image("Padlock", "ui/padlock").Size(56).At(0, 22);
    }
    auto& controller = platform.Add<PlatformController>(module, level);
    controller.StarsObject = platform.Image("Stars").Size(140, 60).At(0, -118);
    controller.DisabledColor = Color::Hex(0xcfc6ea);
    controller.DisabledColorOutline = Color::Hex(0x3d2a75);
}

VorrinWorldPanelMovement& BuildHero(ui::Builder sky) {
    ui::Builder hero = Place(sky.Group("Vorrin").Size(0), kLaunchPad + Vector2(120, 0));
    ui::Builder body = hero.Image("Body", "characters/vorrin-south").Size(150, 168).Anchor(ui::kBottom, {0, -14});
    // A positive squash makes him wider and lower, a negative one slimmer and taller: 0.2 gives a
    // scale of 1.2 by 0.8. The animations below copy `pose`, because this local is gone by the
    // time they run, while the image it refers to belongs to the hero.
    const auto pose = [&image = body.Get<ui::Image>()](const char* picture, float squash) {
        image.sprite = picture;
        image.transform.scale = {1 + squash, 1 - squash};
    };

    // The movement is added before the animations are set up because the crouch keeps a reference
    // to it.
    auto& movement = hero.Add<VorrinWorldPanelMovement>();
    auto& animator = hero.Add<Animator>();
    animator.Loop("idle", 4,
                  [=](float t) { pose(t > 0.96f ? "characters/vorrin-south-blink" : "characters/vorrin-south", 0); });
    // A jump begins with the `Jump` trigger. He crouches, the movement takes off when 95 % of the
    // crouch is done, and `fly` then loops until `Land` comes.
    animator.Once("crouch", 0.2f, [=](float t) { pose("characters/vorrin-south", 0.2f * t); })
        .On("Jump")
        .At(0.95f, [&movement] { movement.Fly(); })
        .Then("fly");
    animator.Loop("fly", 1, [=](float) { pose("characters/vorrin-cheer", -0.05f); });
    // The squash rises to 0.2 halfway and falls back to 0, so `idle` takes over without a jolt.
    animator.Once("land", 0.25f, [=](float t) { pose("characters/vorrin-south", 0.2f * std::sin(kPi * t)); })
        .On("Land")
        .Then("idle");
    return movement;
}

ui::Builder BuildTaskPopup(ui::Builder parent) {
    return parent.Popup("TaskPopup", [](ui::Builder& popup) {
        auto& controller = popup.MinWidth(600).Add<TaskPopupController>();
        controller.TaskInfoText = popup.Title({}).Named("TaskInfoText").FontSize(60);
        popup.Row("Friends", [](ui::Builder& row) {
            row.Align(ui::Align::Centre, ui::Align::End).Image("Hero", "characters/vorrin-cheer").Height(190);
            row.Image("Host", "worlds/planet/host").Height(240);
        });
        controller.OpenTaskButton = popup.RoundButton("OpenTaskButton", "icons/play", kMainButton).Tint(kOrange);
        AddCloseButton(popup);
    });
}

}  // namespace

void BuildPlatformMap(ui::Builder menu, ui::Builder popUps) {
    const std::vector<int>& levelCounts = ResultsManager::instance()->LevelCountInModules;
    // `at` throws when there are no modules, before any of the map is built.
    const Vector2 lastPlatform = MainPlatformPlace(levelCounts.at(0));
    // With ten main levels the last platform is at 2764 and the sky ends at 3324.
    const float width = lastPlatform.x + kEndMargin;

    menu.Backdrop("story/space");
    ui::Builder panel = menu.Scroll("WorldPanel", {}, ui::Axis::Horizontal).Fill();
    ui::Builder sky = panel["Viewport/Content"].Named("WorldPanelContent").Width(width);
    BuildScenery(sky, width);
    BuildLaunchPad(sky);
    Place(sky.Image("GardenDome", "worlds/planet/place").Size(300), {lastPlatform.x + 310, -30});

    std::vector<Ref<SceneObject>> containers;
    for (int module = 1; module <= int(levelCounts.size()); ++module) {
        ui::Builder container = sky.Group(Text::Format("Module{0}", module)).Floating();
        for (int level = 1; level <= levelCounts[module - 1]; ++level) BuildPlatform(container, module, level);
        containers.push_back(container);
    }
    // An empty group at the first platform's place serves as the target, so the hand is no part of
    // the platform's button.
    AddMovingHand(Place(sky.Group("Guide").Size(0), MainPlatformPlace(1)), {76, -70});

    auto& hero = BuildHero(sky);
    hero.PlatformsContainer = containers;
    hero.WorldPanel = panel;
    hero.TaskPopup = BuildTaskPopup(popUps);
}
