/*
 * Checks the rules by which results add up, modules and levels open, and progress is stored for
 * the right player. ModuleResult is tested by itself first; the other tests run a game and go
 * through ResultsManager, which works on the player chosen last. Win is their short way to save a
 * result, so a player has to be in place before it is called.
 */
#include <gtest/gtest.h>

#include "engine/ui/Builder.h"
#include "playing/RunningGame.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/menus/TeacherTools.h"
#include "support/LogWatch.h"

namespace {

ResultsManager& Results() {
    return *ResultsManager::instance();
}

// Module and level count from 1: Win(3, 2, 2) stores 2 stars for m03level02.
void Win(int module, int level, int stars) {
    Results().SaveNewLevelResult({.levelName = Utils::GetSceneName(module, level), .starCount = stars});
}

TEST(Progress, AModuleKeepsTheBestResultOfEachLevel) {
    ModuleResult module{1, 2};
    // Module 1 with 2 levels. The total follows the best results: 1, 1, 1 + 3 = 4, 3 + 3 = 6, and
    // still 6 after a poorer win. An improved result moves to the end of levelResults, while a
    // poorer one leaves the order alone.
    const struct {
        const char* level;
        int stars;
        int total;
        bool isCompleted;
        const char* lastStored;
    } wins[] = {
        {"m01level01", 1, 1, false, "m01level01"}, {"m01level01", 1, 1, false, "m01level01"},
        {"m01level02", 3, 4, true, "m01level02"},  {"m01level01", 3, 6, true, "m01level01"},
        {"m01level02", 2, 6, true, "m01level01"},
    };
    for (const auto& win : wins) {
        module.Store({.levelName = win.level, .starCount = win.stars});
        EXPECT_EQ(module.starCount, win.total);
        EXPECT_EQ(module.moduleCompleted, win.isCompleted);
        EXPECT_EQ(module.levelResults.back().levelName, win.lastStored);
    }
}

TEST(Progress, ModulesAndLevelsOpenInTurn) {
    RunningGame game;
    // The number is the last module finished, so 2 opens module 3. It differs from the starting
    // module in the menu, where choosing 2 finishes module 1.
    game.AddPlayer("Ada", 2);
    EXPECT_TRUE(Results().IsModuleFinished(2) && !Results().IsFullFinished(2));
    EXPECT_TRUE(Results().IsModuleActive(3) && Results().IsLastActiveModule(3));
    EXPECT_FALSE(Results().IsModuleActive(4) || Results().IsLastActiveModule(2) || Results().IsLastActiveModule(4));

    // Index 2 is module 3, and each entry names the levels that must be won before the level at
    // that place opens. Level 1 now needs nothing, level 4 needs both levels 1 and 2, and level 5
    // needs a level that module 2 does not have, so it stays closed and the log says why.
    std::vector<std::string>& levels = GameConfigManager::instance()->GameConfig.ModulesConfiguration[2].module;
    levels[0] = "";
    levels[3] = "m03level01;m03level02";
    levels[4] = "m02level11";
    EXPECT_TRUE(Results().IsLevelActive("m03level01"));
    Win(3, 2, 2);
    EXPECT_FALSE(Results().IsLevelActive("m03level04"));
    Win(3, 1, 1);
    EXPECT_TRUE(Results().IsLevelActive("m03level04"));
    EXPECT_FALSE(Results().IsLevelActive("m03level05"));
    EXPECT_TRUE(WasLogged("Level number is bigger than level count in module 2"));

    const std::vector<int> stars = Results().GetLevelResultsForModuleNumber(3);
    EXPECT_EQ(std::vector(stars.begin(), stars.begin() + 3), (std::vector{1, 2, 0}));
}

TEST(Progress, EveryLevelOfEveryEditionCanBeReached) {
    for (const char* edition : {"pento", "casko", "twistel"}) {
        RunningGame game(edition);
        for (int module = 1; const int levelCount : Results().LevelCountInModules) {
            EXPECT_TRUE(Results().IsLastActiveModule(module)) << edition << module;
            for (int level = 1; level <= levelCount; ++level) {
                // Asked before the win, so a level that waits for a later one fails here.
                EXPECT_TRUE(Results().IsLevelActive(Utils::GetSceneName(module, level))) << edition << module << level;
                Win(module, level, 1);
            }
            ++module;
        }
    }
}

TEST(Progress, ATeacherWhoPlaysForAPupilFillsInTheLevelsBeforeAndKeepsHerOwn) {
    RunningGame game;
    game.AddPlayer("Ada");
    Win(1, 1, 2);
    game.AddTeacher();
    const UserData teachers = Results().udata;
    int switches = 0;
    const auto screen = [&](Scene& scene) {
        ui::Builder canvas = ui::AddCanvas(scene);
        AddTeacherToolsToMap(canvas, canvas, [&] { ++switches; });
    };
    game->Show(screen);
    game->Tap("TeacherButton");
    EXPECT_FALSE(game->Find("AccountButton_Teacher").Get<ui::Button>().interactable);
    game->Screenshot("teacher-list");
    game->Tap("AccountsNamePanel/List/Viewport/Content/AccountButton_Ada");
    Localization::SetLanguage("Polish");
    EXPECT_EQ(game->TextOf("TeacherButton"), "Ada");

    // A win in module 2, level 3 fills in what comes before it: module 1 is finished and module 2
    // has 3 results. The filled-in levels bring no stars, so module 1 keeps Ada's own 2.
    Win(2, 3, 3);
    EXPECT_TRUE(Results().IsModuleFinished(1) && !Results().IsModuleFinished(2));
    EXPECT_EQ(Results().udata.gameProgress.Find(1)->starCount, 2);
    EXPECT_EQ(Results().udata.gameProgress.Find(2)->levelResults.size(), 3u);
    EXPECT_TRUE(Results().udata.gameProgress.Find(3)->levelResults.empty());

    // Showing the map again hands the game back to the teacher, which is the second switch.
    game->Show(screen);
    EXPECT_EQ(game->TextOf("TeacherButton"), "Nauczyciel");
    EXPECT_EQ(Results().udata, teachers);
    EXPECT_EQ(switches, 2);

    game.ChoosePlayer("Ada");
    EXPECT_EQ(Results().GetStarCountForLevel("m02level03"), 3);
    game->Show(screen);
    EXPECT_FALSE(game->IsShown("TeacherButton"));
}

TEST(Progress, ATutorialsToggleIsStoredUnderTheTutorialsNameWhenItCloses) {
    RunningGame game;
    game.AddPlayer("Ada");
    game->Show([](Scene& scene) {
        ui::Builder canvas = ui::AddCanvas(scene);
        canvas.Group("JumpTutorial")
            .Group("Scene1")
            .Group("Layout")
            .Toggle("Toggle", "Never again")
            .Add<ToggleSavePref>();
    });
    game->Tap("Toggle");
    // Closing the tutorial is what stores the toggle, under the name of the group three levels
    // above it.
    game->Find("JumpTutorial").SetActive(false);
    game.Restart();
    game.ChoosePlayer("Ada");

    EXPECT_EQ(PreferenceManager::instance()->GetAccountPref("JumpTutorial"), 0);
    EXPECT_EQ(PreferenceManager::instance()->GetAccountPref("UnheardOfTutorial"), 1);
}

}  // namespace
