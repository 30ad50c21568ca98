/*
 * Lets the random player loose on each edition and fails on an error, a dead button or a screen
 * with no way out. Each run has several outings in one game: play for a while, find the way home,
 * then restart somewhere deeper. One seed drives the test's own choices and, through a number
 * drawn from it, the monkey's, so a failing seed can be played again.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/Gallery.h"
#include "level/file/LevelDefinition.h"
#include "monkey/Monkey.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/samples/SampleQuests.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/Utils.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr int kOutings = 3;
// In game time: three outings of 240 seconds make 12 minutes a seed.
constexpr float kOutingSeconds = 4 * 60;

/// Three seeds make over half an hour in each edition. LUMARO_MONKEY_SEED moves on to others.
class MonkeyTest : public testing::TestWithParam<std::tuple<std::string, int>> {};

// Keeps pictures in the running engine's data folder, asked for anew at each call.
struct TemporaryGallery : Gallery {
    std::string GalleryPath() override { return Engine::Current().dataFolder; }
};

void StockLibrary(Random& random) {
    auto& library = ServiceContainer::instance()->GetQuestRepository();
    library.Save(*QuestModel::MakeQuestWithEveryClass(), "Everything");
    library.Save(*QuestModel::MakeRandomQuest(random), "Anything");
}

void OpenSomeQuest(Random& random, bool inEditor) {
    LoadingSceneManager& loader = *LoadingSceneManager::instance();
    const QuestModel::QuestPtr quest = QuestModel::MakeRandomQuest(random);
    // The editor takes any quest, but play needs a playable one, so an unplayable draw gives way
    // to the quest with every class.
    inEditor ? loader.LoadQuestEditor(quest)
             : loader.LoadQuest(quest->IsPlayable() ? quest : QuestModel::MakeQuestWithEveryClass());
}

void OpenSomeLevel(RunningGame& game, Random& random, int outing) {
    const std::vector<std::string> levels = LevelDefinition::List(GameConfigManager::instance()->GameConfig.name);
    const std::string& level = random.Pick(levels);
    // The level's name must parse, as the result is used unchecked. A level of module 3 adds the
    // pupil with 2.
    game.AddPlayer(Text::Format("Pupil {0}", outing), Utils::ParseSceneName(level)->module - 1);
    game.OpenLevel(level);
}

/// The first outing starts at the main menu, the others in the thick of the game.
TEST_P(MonkeyTest, MeetsNoErrorAndAlwaysFindsItsWayBack) {
    const auto& [edition, number] = GetParam();
    const char* firstSeed = std::getenv("LUMARO_MONKEY_SEED");
    // Unset or not a number counts as 0. Set to 3, it turns seeds 1 to 3 into 4 to 6. Three seeds
    // in a row cover each remainder of 3, on which the camera picture and the teacher depend
    // below.
    const int seed = number + Text::ToInt(firstSeed ? firstSeed : "").value_or(0);
    const bool isVexo = edition == "vexo";

    RunningGame game({.edition = edition, .prepare = [&](Engine& engine) {
                          // The board's markers are no tiles of any edition.
                          Shortcuts::LayBeforeCamera(seed % 3 == 2 ? "board.png" : Shortcuts::FirstProgramOf(edition));
                          engine.Install<Gallery>(std::make_shared<TemporaryGallery>());
                          if (isVexo) Shortcuts::LogInOffline();
                      }});
    Random random{std::uint64_t(seed)};
    if (isVexo) {
        StockLibrary(random);
    } else {
        seed % 3 == 0 ? game.AddTeacher() : game.AddPlayer("Ada", edition == "twistel" ? 0 : random.Int(0, 3));
    }

    Monkey monkey(game, random.Next());
    // Ends play at the first failure, so that the trail and the screenshot show the moment it
    // happened.
    monkey.isStopped = [] { return testing::Test::HasFailure(); };
    monkey.onDeadButton = [](const std::string& button) {
        ADD_FAILURE() << "The button " << button << " did nothing, and said nothing";
    };
    for (int outing = 0; outing < kOutings && !HasFailure(); ++outing) {
        if (outing > 0) {
            monkey.Restart();
            // In vexo, outing 1 opens the editor and outing 2 plays a quest.
            isVexo ? OpenSomeQuest(random, outing == 1) : OpenSomeLevel(game, random, outing);
        }
        monkey.Play(kOutingSeconds);
        // After a failure the walk home is skipped, as it would overwrite the trail.
        EXPECT_TRUE(HasFailure() || monkey.FindWayHome()) << "There is no way out";
    }
    if (HasFailure()) game->Screenshot(Text::Format("monkey-{0}-{1}", edition, seed));
    EXPECT_FALSE(HasFailure()) << "Seed " << seed << " ended with\n" << monkey.Trail();

    EXPECT_TRUE(monkey.seen.contains(isVexo ? "QuestEditor" : "Level")) << "It did not get far";

    // Only printed, to show how far the run got; a place not reached fails nothing here.
    std::vector<std::string> reached;
    for (const char* place : {"Intro", "WorldMap", "Level", "QuestScene", "QuestEditor", "BlueprintWindow",
                              "CameraPreview", "WinWindow", "LoseWindow", "SummaryWindow", "Compendium",
                              "SettingsPanel", "QuestLoadScreen", "BoardScanScreen", "LoginScreen"}) {
        if (monkey.seen.contains(place)) reached.push_back(place);
    }
    std::printf("Reached: %s; pressed %d buttons beside a tutorial and %d under its shade to see them answer\n",
                Text::Join(reached, " ").c_str(), monkey.buttonsWatched, monkey.buttonsUnderTutorialWatched);
}

// The range leaves out its end, so four editions with numbers 1 to 3 make 12 tests, named like
// pento1.
INSTANTIATE_TEST_SUITE_P(Editions, MonkeyTest,
                         testing::Combine(testing::Values("pento", "casko", "twistel", "vexo"), testing::Range(1, 4)),
                         [](const auto& test) {
                             return Text::Format("{0}{1}", std::get<0>(test.param), std::get<1>(test.param));
                         });

}  // namespace
