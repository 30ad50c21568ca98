/*
 * Drives the real LoadingSceneManager between empty scenes and checks which of them become active,
 * and in what order. The fixture records every newly active scene but the loading screen in
 * `visited`; a test asks for loads, runs the game until they are done and compares the list. The
 * listener is added after the game is constructed, so scenes of the start are not in the list.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/Time.h"
#include "playing/RunningGame.h"
#include "quest/model/Quest.h"
#include "shell/LoadingSceneManager.h"
#include "support/LogWatch.h"

namespace {

using Names = std::vector<std::string>;

/// The real loader, between scenes that are empty.
struct SceneLoader : testing::Test {
    SceneLoader() {
        for (const char* name : {"WorldMap", "Intro", "LevelUI", "m01level02", "QuestScene", "QuestEditor"}) {
            Scenes::Register(name, [](Scene&) {});
        }
        Scenes::ActiveChanged().Add(listener, [this](const std::string&, const std::string& next) {
            if (next != "LoadingScreen") visited.push_back(next);
        });
    }

    // Members are built in this order: the game is there before `instance()` is read, and it goes
    // last.
    RunningGame game;
    LoadingSceneManager& loader = *LoadingSceneManager::instance();
    Tracked listener;
    Names visited;
};

TEST_F(SceneLoader, TheFirstMenuComesAfterFiveSeconds) {
    EXPECT_NEAR(Time::Now(), 5.25, 0.25);
    EXPECT_FALSE(Scenes::Get("LoadingScreen"));
}

TEST_F(SceneLoader, BothScenesOfALevelAreBuiltBeforeEitherIsActiveAndTheLevelStaysActive) {
    // Checked inside the event, at the moment the loading screen is left; the end of the test
    // would be too late to see it.
    Scenes::ActiveChanged().Add(listener, [](const std::string& previous, const std::string&) {
        if (previous != "LoadingScreen") return;
        EXPECT_TRUE(Scenes::Get("LevelUI") && Scenes::Get("m01level02"));
    });
    loader.LoadMap("m01level02");
    game->Step();
    EXPECT_TRUE(Text::Contains(game->TextOf("ARWarningText"), "camera. Play with your teacher"));
    // Both requests come one step into the first load and must leave no trace, neither a visited
    // scene nor a `currentQuest`.
    loader.LoadMap("m01level03");
    loader.LoadQuestEditor(std::make_shared<QuestModel::Quest>(5, 5));
    game.FinishLoading();

    EXPECT_EQ(visited, (Names{"LevelUI", "m01level02"}));
    EXPECT_FALSE(LoadingSceneManager::currentQuest);
}

TEST_F(SceneLoader, ALoadTakesThePlaceOfAnotherAtAnyMomentAndLiftsItsGuard) {
    // One game goes through all rounds, so from the second on each starts at the map that the last
    // one reached.
    for (int frames = 0; frames < 6; ++frames) {
        loader.LoadMap("m01level02");
        game->Step(frames);
        loader.LoadWorldMap();
        game.FinishLoading();
        EXPECT_EQ(Scenes::Active().name, "WorldMap") << frames;
        EXPECT_FALSE(Scenes::Get("LevelUI") || Scenes::Get("LoadingScreen")) << frames;
    }
    // A level asked for during a level's load is ignored, so this shows that the replaced loads
    // have not left that block on.
    game.OpenLevel("m01level02");
    EXPECT_EQ(Scenes::Active().name, "m01level02");
}

TEST_F(SceneLoader, ABrokenLevelLeadsBackToTheMapWithAMessage) {
    ExpectLoggedError("no hero");
    Scenes::Register("m01level02", [](Scene&) { throw std::runtime_error("no hero"); });
    game.OpenLevel("m01level02");

    // Not even LevelUI became active, although a level that loads well shows it first.
    EXPECT_EQ(visited, Names{"WorldMap"});
    game->Screenshot("error-box");
    game->Tap("ErrorBox/Buttons/OKButton");
    EXPECT_FALSE(game->IsShown("ErrorCanvas"));
}

TEST_F(SceneLoader, ABrokenQuestLeadsBackToWhereItWasStarted) {
    ExpectLoggedError("no board");
    Scenes::Register("QuestScene", [](Scene&) { throw std::runtime_error("no board"); });
    const auto quest = std::make_shared<QuestModel::Quest>(5, 5);
    loader.LoadQuest(quest);
    game.FinishLoading();
    loader.LoadQuestEditor(quest);
    game.FinishLoading();
    loader.LoadQuest(quest);
    game.FinishLoading();

    // The first failure returns to the menu, then the editor is opened, and the second failure
    // returns to the editor.
    EXPECT_EQ(visited, (Names{"MainMenu", "QuestEditor", "QuestEditor"}));
    EXPECT_EQ(LoadingSceneManager::currentQuest, quest);
}

}  // namespace
