/*
 * Plays every level of each edition's campaign and checks the level files against the edition's
 * configuration. `Campaign` runs once for each module and tries an empty program and then the
 * reference solution on its levels. `Course` runs once for each edition and looks at the levels as
 * a sequence: their files, their boards, the blocks taught so far, and the way from the first
 * level to the outro. Both start from `ListedLevels`, which gives the order of play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "base/Assets.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphics.h"
#include "language/catalogue/BlocksManager.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/file/LevelDefinition.h"
#include "level/rules/WinConditions.h"
#include "level/screen/ObjectsPanel.h"
#include "playing/LevelRun.h"
#include "shell/Utils.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/config/GameConfig.h"

namespace {

const std::string kEditions[] = {"pento", "casko", "twistel"};
constexpr size_t kRoomInCloud = 3;

struct Module {
    std::string edition;
    int number;

    // Scene names start with this, so module 2 is found by "m02".
    std::string Prefix() const { return "m" + Text::Padded(number, 2); }
};

// The test's name is made from this text, as in "pento_m01", so it must hold only letters, digits
// and underscores.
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

/// The scene names of the levels that the edition's file lists, in the order of play.
std::vector<std::string> ListedLevels(const std::string& edition) {
    const auto modules = GameConfig::Load(edition).ModulesConfiguration;
    std::vector<std::string> names;
    for (int module = 1; module <= std::ssize(modules); ++module) {
        // Modules and levels count from 1 in scene names, but the list is indexed from 0.
        for (int level = 1; level <= std::ssize(modules[size_t(module - 1)].module); ++level) {
            names.push_back(Utils::GetSceneName(module, level));
        }
    }
    return names;
}

// Reads the goals from the open scene, so the level must have been opened first. Goals with the
// same tag share one entry, and a hint takes one more: two tags and a hint make 3, which just
// fits.
size_t CloudEntries(const LevelDefinition& level) {
    std::set<std::string> tags;
    for (const auto& goal : Scenes::Find<WinConditions>()->objects) tags.insert(goal->tag);
    return tags.size() + !level.hint.empty();
}

/// A hint that is too long would shrink, and be hard for a child to read.
void ExpectHintFitsInEveryLanguage(RunningGame& game) {
    ui::Label& hint = *ObjectsPanel::Find()->hint;
    const std::string chosen = Localization::CurrentLanguage();
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        // The label is measured only after some frames have run in the new language.
        game->Run(0.1f);
        // One unit of slack in each direction keeps rounding from counting as an overflow.
        const Vector2 room = hint.transform.Size() + Vector2(1, 1);
        EXPECT_LE(hint.NaturalSize(room.x).y, room.y) << hint.GetText();
    }
    Localization::SetLanguage(chosen);
}

void CheckLevel(RunningGame& game, const std::string& edition, const std::string& name) {
    const LevelDefinition level = LevelDefinition::Load(edition, name);
    game.OpenLevel(name);
    // Leaves this level at once when another scene is open, since what follows would then judge
    // the wrong one.
    ASSERT_EQ(Scenes::Active().name, name);
    EXPECT_LE(CloudEntries(level), kRoomInCloud) << "too many kinds of goal";
    game->Screenshot(edition + '-' + name);
    if (!level.hint.empty()) ExpectHintFitsInEveryLanguage(game);

    // A program with nothing between its ends must not win, and its outcome must carry a message
    // for the player.
    const Outcome idle = LevelRun::Play(game, {"BEGIN", "END"});
    EXPECT_NE(idle.kind, Outcome::Won) << "the empty program wins";
    EXPECT_FALSE(idle.message.empty()) << "a lost run is not explained";

    // Opened again so that the solution starts from a fresh board and not from the one that the
    // empty program has run on.
    game.OpenLevel(name);
    const Outcome solved = LevelRun::Play(game, level.solution);
    EXPECT_EQ(solved.stars, 3) << solved.Describe();
}

class Campaign : public testing::TestWithParam<Module> {};

TEST_P(Campaign, SolutionsEarnThreeStarsAndDoingNothingDoesNotWin) {
    const Module& module = GetParam();
    std::vector<std::string> names = ListedLevels(module.edition);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(module.Prefix()); });

    RunningGame game(module.edition);
    game.AddPlayer();
    game.SkipTutorials();
    game->frameSeconds = 0.1f;
    for (const std::string& name : names) {
        SCOPED_TRACE(module.edition + '/' + name);
        // An exception in one level is reported under its trace, and the module's other levels are
        // still checked.
        EXPECT_NO_THROW(CheckLevel(game, module.edition, name));
    }
}

// The modules are read from the configuration files while the tests are being registered, before
// any of them runs.
INSTANTIATE_TEST_SUITE_P(, Campaign, testing::ValuesIn(AllModules()), testing::PrintToStringParamName());

/// The blocks that a hint explains, in place of a tutorial.
const std::map<std::string, std::string> kTaughtByHint = {{"Tutorial/Mini/M7Z1CASKO", "FOREVER"},
                                                          {"Tutorial/Mini/M7Z5CASKO", "BREAK"}};

/// Whoever has met one block of a family knows the others.
std::string FamilyOf(const std::string& block) {
    static const std::pair<const char*, std::vector<const char*>> kFamilies[] = {
        {"turns", {"TURN_"}},
        {"characters", {"SWITCH_TO_"}},
        {"directions", {"IN_FRONT", "BEHIND", "ON_THE_", "HERE"}},
        {"things", {"OBJECT_", "EMPTY_SQUARE"}},
        {"variables' names", {"VARIABLE_"}},
        {"functions' names", {"FUNCTION_"}},
    };
    for (const auto& [family, prefixes] : kFamilies) {
        // The first family with a fitting prefix wins: "TURN_LEFT" becomes "turns", while "JUMP"
        // fits none and stands for itself.
        if (std::ranges::any_of(prefixes, [&](const char* prefix) { return block.starts_with(prefix); })) return family;
    }
    return block;
}

std::set<std::string> FamiliesIn(const std::vector<std::string>& rows) {
    std::set<std::string> families;
    for (const std::string& row : rows) {
        for (const std::string& word : Text::Split(row, ' ')) {
            // Words made of digits alone are numbers and no blocks, so "STEP 2" yields only
            // "STEP".
            if (word.find_first_not_of("0123456789") != std::string::npos) families.insert(FamilyOf(word));
        }
    }
    return families;
}

/// The blocks on a tutorial's pages. Those that are made in code show how to use the camera, and teach none.
std::set<std::string> FamiliesTaughtBy(const std::string& tutorial) {
    std::set<std::string> families;
    const std::string path = Assets::Path("tutorials/" + tutorial + ".json");
    // A tutorial without a file has its pages made in code, and adds nothing to what is known.
    if (!std::filesystem::exists(path)) return families;
    const Json file = ReadJsonFile(path);
    for (const Json& page : file.at("pages")) {
        for (const Json& program : page.value("programs", Json::array())) {
            families.merge(FamiliesIn(program.get<std::vector<std::string>>()));
        }
    }
    return families;
}

/// Each function is scanned by itself, after which its tiles are free again.
void ExpectEnoughTiles(const BlocksManager& catalogue, const std::vector<std::string>& solution) {
    std::map<std::string_view, int> tilesInBox;
    for (int id = BlocksManager::MIN_RANGE_VALUE; id <= BlocksManager::MAX_RANGE_VALUE; ++id) {
        // Each id counts as one tile, so a block with several ids has several tiles. Ids that name
        // no block are passed over.
        if (const auto block = catalogue.getBlockNameById(id)) ++tilesInBox[*block];
    }
    std::map<std::string_view, int> laid;
    for (const MarkerRow& row : ProgramFromNames(catalogue, solution)) {
        for (const int id : row) {
            const std::string_view block = catalogue.getBlockNameById(id).value();
            // The count rises before it is compared, so with two tiles in the box the third use
            // fails. A block that is not in the box counts as 0 and fails at its first use.
            EXPECT_LE(++laid[block], tilesInBox[block]) << "the box has too few tiles of " << block;
            // Cleared after the end tile itself has been counted, so the next stack has the whole
            // box again.
            if (block == "END_FUNCTION") laid.clear();
        }
    }
}

void OpenModuleFromMap(RunningGame& game, int module) {
    // Modules count from 1 and the buttons from 0.
    game->Tap(*game->Find("WorldButtons").Child(module - 1));
    for (const char* button : {"NextButton", "NextButton", "Maps/Level1"}) game->Tap(button);
    game.FinishLoading();
}

class Course : public testing::TestWithParam<std::string> {
protected:
    const std::string& edition = GetParam();
};

TEST_P(Course, HasAFileForEachLevelAndNoOther) {
    // Compares the order as well, so a missing file, a file too many and two levels that changed
    // places all fail.
    EXPECT_EQ(LevelDefinition::List(edition), ListedLevels(edition));
}

TEST_P(Course, UsesNoBoardTwice) {
    std::vector<BoardDefinition> boards;
    for (const std::string& name : LevelDefinition::List(edition)) {
        const BoardDefinition board = LevelDefinition::Load(edition, name).board;
        // The board is compared with the earlier ones before it joins them, so it never meets
        // itself, and the later level of a pair is the one reported.
        EXPECT_EQ(std::ranges::count(boards, board), 0) << name;
        boards.push_back(board);
    }
}

TEST_P(Course, NeedsOnlyBlocksThatAreInTheBoxAndHaveBeenTaught) {
    const BlocksManager catalogue = BlocksManager::Load(edition);
    // Grows from level to level and is never reset: a solution may use what its own level teaches
    // or what an earlier one did. These three count as known from the start.
    std::set<std::string> known = {"BEGIN", "STEP", "END"};
    for (const std::string& name : LevelDefinition::List(edition)) {
        SCOPED_TRACE(name);
        const LevelDefinition level = LevelDefinition::Load(edition, name);
        EXPECT_LE(level.tutorials.size(), 1u) << "a level opens only one tutorial by itself";
        for (const std::string& tutorial : level.tutorials) known.merge(FamiliesTaughtBy(tutorial));
        if (kTaughtByHint.contains(level.hint)) known.insert(kTaughtByHint.at(level.hint));
        for (const std::string& family : FamiliesIn(level.solution)) {
            EXPECT_TRUE(known.contains(family)) << "no tutorial has shown " << family;
        }
        EXPECT_NO_THROW(ExpectEnoughTiles(catalogue, level.solution));
    }
}

TEST_P(Course, LeadsANewPlayerFromLevelToLevelAndToTheOutro) {
    std::vector<std::string> story = ListedLevels(edition);
    // These levels are not played on the way to the outro, but the check at the end still wants
    // them opened.
    const auto isBonus = [&](const std::string& name) { return edition == "twistel" && name.starts_with("m02"); };
    std::erase_if(story, isBonus);

    RunningGame game(edition);
    game.AddPlayer();
    game.SkipTutorials();
    game->frameSeconds = 0.1f;
    game.OpenLevel(story.front());
    for (const std::string& name : story) {
        SCOPED_TRACE(name);
        game.FinishLoading();
        // The way on may lead to the world map. The module's first level is then opened by hand,
        // and the next line checks that it is the one due.
        if (Scenes::Active().name == "WorldMap") OpenModuleFromMap(game, Utils::ParseSceneName(name).value().module);
        ASSERT_EQ(Scenes::Active().name, name);
        // Each level is reached by winning the one before, so a loss ends the whole walk.
        ASSERT_EQ(LevelRun::Play(game, LevelDefinition::Load(edition, name).solution).kind, Outcome::Won);
        game->Run(1);
        game->Tap("WinWindow/Buttons/NextMap");
    }
    game->WaitForScene("Outro");
    // Runs over the full list and not over `story`, so that the bonus levels are covered too.
    for (const std::string& name : ListedLevels(edition)) {
        EXPECT_TRUE(ResultsManager::instance()->IsLevelActive(name)) << name << " never opens";
    }
}

INSTANTIATE_TEST_SUITE_P(, Course, testing::ValuesIn(kEditions), [](const auto& test) { return test.param; });

}  // namespace
