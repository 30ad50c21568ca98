#include <gtest/gtest.h>

#include "base/Assets.h"
#include "base/Text.h"
#include "monkey/Monkey.h"
#include "platform/QtMedia.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/samples/SampleQuests.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "shell/ServiceContainer.h"

namespace {

constexpr int kOutings = 2;
constexpr float kOutingSeconds = 5 * 60;

/// Three seeds make half an hour in each edition. LUMARO_MONKEY_SEED moves on to others.
class MonkeyTest : public testing::TestWithParam<std::tuple<std::string, int>> {};

void StockLibrary(Random& random) {
    auto& library = ServiceContainer::instance()->GetQuestRepository();
    library.Save(*QuestModel::MakeQuestWithEveryClass(), "Everything");
    library.Save(*QuestModel::MakeRandomQuest(random), "Anything");
}

TEST_P(MonkeyTest, MeetsNoErrorAndAlwaysFindsItsWayBack) {
    const auto& [edition, number] = GetParam();
    const char* firstSeed = std::getenv("LUMARO_MONKEY_SEED");
    const int seed = number + Text::ToInt(firstSeed ? firstSeed : "").value_or(0);
    const bool isVexo = edition == "vexo";

    RunningGame game({.edition = edition, .prepare = [&](Engine& engine) {
                          const char* sample = isVexo && seed % 2 == 0 ? "board.png" : "first-program.png";
                          engine.Install(StandInCamera(Assets::Path(std::string("samples/") + sample)));
                          if (isVexo) Shortcuts::LogInOffline();
                      }});
    Random random{std::uint64_t(seed)};
    if (isVexo) {
        StockLibrary(random);
    } else {
        seed % 3 == 0 ? game.AddTeacher() : game.AddPlayer("Ada", edition == "twistel" ? 0 : random.Int(0, 3));
    }

    Monkey monkey(game, random.Next());
    for (int outing = 0; outing < kOutings && !HasFailure(); ++outing) {
        monkey.Play(kOutingSeconds);
        if (!HasFailure()) EXPECT_TRUE(monkey.FindWayHome());
    }
    EXPECT_FALSE(HasFailure()) << "Seed " << seed << " ended with\n" << monkey.Trail();

    std::vector<std::string> reached;
    for (const char* place : {"Intro", "WorldMap", "Level", "QuestScene", "QuestEditor", "BlueprintWindow", "CameraPreview",
                              "WinWindow", "LoseWindow", "SummaryWindow", "Compendium", "SettingsPanel",
                              "QuestLoadScreen", "BoardScanScreen", "LoginScreen"}) {
        if (monkey.seen.contains(place)) reached.push_back(place);
    }
    std::printf("Reached: %s\n", Text::Join(reached, " ").c_str());
}

INSTANTIATE_TEST_SUITE_P(Editions, MonkeyTest,
                         testing::Combine(testing::Values("pento", "casko", "twistel", "vexo"), testing::Range(1, 4)),
                         [](const auto& test) {
                             return Text::Format("{0}{1}", std::get<0>(test.param), std::get<1>(test.param));
                         });

}  // namespace
