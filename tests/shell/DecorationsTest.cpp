/*
 * Runs small scenes in a GameDriver with a fixed frame time or screen size and compares where
 * things end up with positions worked out by hand. Random ranges are pinned to one value where an
 * exact place is expected, so the results depend on simulated time and not on the machine's speed.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderers.h"
#include "selftest/driver/GameDriver.h"
#include "shell/views/Decorations.h"
#include "shell/views/LayoutHelpers.h"

namespace {

TEST(Decorations, MoveAsTheyAreSet) {
    GameDriver game;
    game.frameSeconds = 0.125f;
    game.Show([](Scene& scene) {
        scene.Add("Cloud").Add<LevitationAnimation>(Vector2(0, 10), Vector2(2, 4)).transform.localPosition = {5, 20, 0};
        auto& bat = scene.Add("Bat").Add<BatsFlyPositionPingPong>();
        // Equal limits leave nothing to chance: at speed 10 the bat climbs 30 in three seconds and
        // has come down to 20 after the fourth.
        bat.FlyHeightMin = bat.FlyHeightMax = 30;
        bat.SpeedMin = bat.SpeedMax = 10;
        scene.Add("Sky").AddChild("Planet").Add<PlanetParalaxEffect>();
        for (const char* name : {"Star", "OtherStar"}) {
            SceneObject& star = scene.Add(name);
            // Both stars run the same loop, so without the randomizer they would stand at the same
            // x.
            star.Add<Animator>().Loop("drift", 100, [&star](float t) { star.transform.localPosition.x = t; });
            star.Add<AnimationRandomizer>();
        }
    });
    const auto place = [&](const char* name) { return Vector2(game.Find(name).transform.Position()); };

    auto& cloud = game.Find("Cloud").Get<LevitationAnimation>();
    // Starts the movement afresh, whatever frames Show has run. Eight frames of 0.125 make one
    // second, after which the cloud is 10 above its 20; disabling it holds it there.
    cloud.Restart();
    game.Step(8);
    cloud.Disable();
    game.Find("Sky").transform.SetLocalPosition({100, 40});
    game.RunUntil([] { return Time::Now() >= 4; }, "the fourth second");

    EXPECT_EQ(place("Cloud"), Vector2(5, 30));
    EXPECT_NEAR(place("Bat").y, 20, 0.01);
    // The planet follows the sky's whole height but only 70 of its 100 sideways.
    EXPECT_EQ(place("Planet"), Vector2(70, 40));
    EXPECT_GT(std::abs(place("Star").x - place("OtherStar").x), 0.05);
}

TEST(LayoutHelpers, TheCameraKeepsSixteenToTen) {
    // At full height, 1080 * 1.6 = 1728 leaves 96 pixels at each side; at full width, 1024 / 1.6 =
    // 640 leaves 64 above and below.
    for (const auto& [screen, view] : {std::pair{Vector2Int(1920, 1080), Rect{{96, 0}, {1824, 1080}}},
                                       std::pair{Vector2Int(1024, 768), Rect{{0, 64}, {1024, 704}}}}) {
        GameDriver game({.screenSize = screen});
        game.Show([](Scene& scene) { scene.Add("Camera").Add<Camera>().object.Add<CameraAspect>(); });
        const Rect shown = Scenes::Find<Camera>()->ScreenRect();
        EXPECT_LT(glm::distance(shown.min, view.min) + glm::distance(shown.max, view.max), 0.1);
    }
}

TEST(LayoutHelpers, ARowSpacesItsFirstChildOffAndASwitchWakesHiddenObjects) {
    GameDriver game;
    // Comes before the scene is shown, so that the switch on the inactive Desktop wakes and can
    // turn its object on.
    AwakeFixer::FixInitializeScene();
    game.Show([](Scene& scene) {
        SceneObject& row = scene.Add("Row");
        row.Add<Layout3D>().Spacing = 0.5f;
        for (const char* name : {"A", "B", "C"}) row.AddChild(name).Add<SpriteRenderer>().size = Vector2(2);
        scene.Add("Phone").Add<PlatformObjectSwitch>().EnableOn = {RuntimePlatform::Android};
        SceneObject& desktop = scene.Add("Desktop");
        desktop.Add<PlatformObjectSwitch>().EnableOn = {RuntimePlatform::Linux};
        desktop.SetActive(false);
    });
    // Half its width puts A at 1. The spacing is added once, after A: 1 + 2 + 0.5 = 3.5, and C
    // follows at 3.5 + 2 = 5.5.
    for (const auto& [name, x] : {std::pair{"A", 1.0f}, {"B", 3.5f}, {"C", 5.5f}}) {
        EXPECT_EQ(game.Find(name).transform.localPosition.x, x);
    }
    EXPECT_TRUE(game.IsShown("Desktop"));
    EXPECT_FALSE(game.IsShown("Phone"));
}

}  // namespace
