/*
 * Walks through the map and the intro in eighteen combinations of edition, language and screen
 * width, photographing each stop and expecting no layout faults there. The fixture builds a fresh
 * game from the test's parameters, and the tests steer it from screen to screen and call Look at
 * each one.
 */
#include <gtest/gtest.h>

#include "MapPlayer.h"
#include "base/Text.h"
#include "engine/text/Localization.h"
#include "shell/map/WorldAtlas.h"

namespace {

struct Screens : testing::TestWithParam<std::tuple<const char*, const char*, int>> {
    void Look(const std::string& screen) {
        game->Screenshot(Text::Format("{0}-{1}-{2}-{3}", edition, screen, Localization::CodeOf(), width));
        EXPECT_EQ(game->LayoutFaults(), std::vector<std::string>()) << screen;
    }

    void LookAtModuleMap() {
        game.Win(1, std::vector(game.LevelCount(1), 3));
        game.Win(4, {3, 2, 1});
        game.OpenMap();
        Look("map");
        game->Tap("SpaceshipButton");
        Look("ship");
        // Coming from level 3 of module 4 opens the list of levels without a tap.
        game.OpenMap({4, 3});
        Look("levels");

        game.AddTeacher();
        game.OpenMap();
        Look("map-finished");
        for (const WorldAtlas::Stop& stop : WorldAtlas::Instance().Journey()) {
            game->Tap(*game->Find("WorldButtons").Child(stop.module - 1));
            Look(Text::Format("greeting{0}", stop.module));
            game->Tap("NextButton");
            Look(Text::Format("blocks{0}", stop.module));
            game->Tap("CloseButton");
        }
    }

    void LookAtPlatformMap() {
        // Ten wins open level 11, and the hero then starts on its platform, so a single tap there
        // brings up the task.
        game.Win(1, {3, 2, 3, 1, 3, 3, 2, 3, 3, 2});
        game.OpenMap({1, 11});
        Look("map");
        game->Tap("Platform m01level11");
        Look("task");
        game.AddTeacher();
        game.OpenMap({1, game.LevelCount(1)});
        Look("map-finished");
    }

    // These two stand before the game because members are initialised in the order of declaration
    // and the game reads both.
    const std::string edition = std::get<0>(GetParam());
    const int width = std::get<2>(GetParam());
    MapPlayer game{{edition, {width, width == 1024 ? 768 : 1080}, std::get<1>(GetParam())}};
};

TEST_P(Screens, TheMapFits) {
    game.AddPlayer("Wilhelmina Wolkowska");
    game.OpenMap();
    Look("map-new");
    if (edition == "twistel") return LookAtPlatformMap();
    game.AddPlayer("Ada", 3);
    LookAtModuleMap();
}

TEST_P(Screens, TheIntroFits) {
    game.AddPlayer();
    game.OpenMap();
    game.Leave("IntroButton");
    // The count is taken once, since the last tap leaves the story for the map.
    for (int panel = 1, count = game->Find("Story").ChildCount(); panel <= count; ++panel) {
        game->WaitFor("NextButton");
        Look(Text::Format("intro{0}", panel));
        game->Tap("NextButton");
    }
    game->WaitForScene("WorldMap", 1);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, Screens,
                         testing::Combine(testing::Values("pento", "casko", "twistel"),
                                          testing::Values("English", "Polish", "Arabic (U.A.E.)"),
                                          testing::Values(1024, 1920)));

}  // namespace
