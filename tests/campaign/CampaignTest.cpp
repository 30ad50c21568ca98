#include <gtest/gtest.h>

#include <set>

#include "base/Text.h"
#include "level/file/LevelDefinition.h"
#include "level/rules/WinConditions.h"
#include "playing/LevelRun.h"
#include "shell/Utils.h"
#include "shell/config/GameConfig.h"

namespace {

const std::string kEditions[] = {"pento", "casko", "twistel"};
constexpr size_t kRoomInCloud = 3;

struct Module {
    std::string edition;
    int number;

    std::string Prefix() const { return "m" + Text::Padded(number, 2); }
};

void PrintTo(const Module& module, std::ostream* out) {
    *out << module.edition << '_' << module.Prefix();
}

/// By module and not by file, because CTest does not look for new tests until the program is built again.
std::vector<Module> AllModules() {
    std::vector<Module> modules;
    for (const std::string& edition : kEditions) {
        const int count = int(GameConfig::Load(edition).ModulesConfiguration.size());
        for (int number = 1; number <= count; ++number) modules.push_back({edition, number});
    }
    return modules;
}

size_t CloudEntries(const LevelDefinition& level) {
    std::set<std::string> tags;
    for (const auto& goal : Scenes::Find<WinConditions>()->objects) tags.insert(goal->tag);
    return tags.size() + !level.hint.empty();
}

void CheckLevel(RunningGame& game, const std::string& edition, const std::string& name) {
    const LevelDefinition level = LevelDefinition::Load(edition, name);
    game.OpenLevel(name);
    ASSERT_EQ(Scenes::Active().name, name);
    EXPECT_LE(CloudEntries(level), kRoomInCloud) << "too many kinds of goal";
    game->Screenshot(edition + '-' + name);

    const Outcome idle = LevelRun::Play(game, {"BEGIN", "END"});
    EXPECT_NE(idle.kind, Outcome::Won) << "the empty program wins";
    EXPECT_TRUE(edition == "twistel" || !idle.message.empty()) << "a lost run is not explained";

    game.OpenLevel(name);
    const Outcome solved = LevelRun::Play(game, level.solution);
    EXPECT_EQ(solved.stars, 3) << solved.Describe();
}

class Campaign : public testing::TestWithParam<Module> {};

TEST_P(Campaign, SolutionsEarnThreeStarsAndDoingNothingDoesNotWin) {
    const Module& module = GetParam();
    std::vector<std::string> names = LevelDefinition::List(module.edition);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(module.Prefix()); });
    if (names.empty()) GTEST_SKIP() << "the module has no level files";

    RunningGame game(module.edition);
    game.AddPlayer();
    game.SkipTutorials();
    game->frameSeconds = 0.1f;
    for (const std::string& name : names) {
        SCOPED_TRACE(module.edition + '/' + name);
        EXPECT_NO_THROW(CheckLevel(game, module.edition, name));
    }
}

INSTANTIATE_TEST_SUITE_P(, Campaign, testing::ValuesIn(AllModules()), testing::PrintToStringParamName());

TEST(CampaignFiles, EachBelongsToItsEditionAndHasABoardOfItsOwn) {
    for (const std::string& edition : kEditions) {
        const auto modules = GameConfig::Load(edition).ModulesConfiguration;
        std::vector<BoardDefinition> boards;
        for (const std::string& name : LevelDefinition::List(edition)) {
            SCOPED_TRACE(edition + '/' + name);
            const LevelId id = Utils::ParseSceneName(name).value();
            ASSERT_LE(id.module, std::ssize(modules));
            EXPECT_LE(id.level, std::ssize(modules[size_t(id.module - 1)].module));

            const BoardDefinition board = LevelDefinition::Load(edition, name).board;
            EXPECT_EQ(std::ranges::count(boards, board), 0);
            boards.push_back(board);
        }
    }
}

}  // namespace
