/*
 * Checks how many stars a solution earns, which edits of requirements are refused, and how
 * required counts follow the map. The fixture owns one quest; its tests add objects to the map and
 * requirements to the lists, then either rate a fake solution through `Stars` or query a
 * requirement directly. The last test leaves the fixture aside and runs the real counting of
 * `StandardQuestSolution` over small programs and their functions.
 */
#include "language/catalogue/BlocksManager.h"
#include "language/catalogue/ProgramFromNames.h"
#include "quest/model/QuestTesting.h"
#include "quest/model/requirements/QuestRequirementsBuilder.h"
#include "quest/model/requirements/StandardQuestSolution.h"

namespace QuestModel {
namespace {

// Lets a test choose both counts directly instead of compiling a program.
struct Solution : IQuestSolution {
    Solution(int lines, int loops) : lines(lines), loops(loops) {}
    int GetNumberOfCodeLines() const override { return lines; }
    int GetNumberOfBlocks(SolutionBlockType type) const override {
        return type == SolutionBlockType::RepeatLoop ? loops : 0;
    }

    int lines;
    int loops;
};

}  // namespace

class QuestRequirementsTest : public testing::Test {
protected:
    // Gives 0 when no rate was earned. The cast relies on the rates being numbered by their stars.
    int Stars(int lines, int loops) {
        const auto rate = requirements.CalculateRate(Solution(lines, loops));
        return rate ? static_cast<int>(*rate) : 0;
    }

    // Has to stay above the two references: members are initialized in the order of declaration,
    // and both are bound through this quest.
    Quest quest{5, 5};
    QuestMap& map = quest.GetQuestMap();
    QuestRequirements& requirements = quest.GetRequirements();
};

TEST_F(QuestRequirementsTest, EachStarNeedsThoseBelowIt) {
    const auto destination = requirements.Add<QuestRequirementDestination>(OneStar, quest);
    EXPECT_EQ(Stars(99, 0), 3) << "nothing is asked for while there is no destination";

    // From here the map has a destination, so the first star is no longer free. Without it the
    // other two stars are out of reach as well, even for 10 lines and a loop.
    map.Add<QuestMapTrack>({0, 0}, TrackSlot::A, North, 2, 3);
    const auto length = requirements.Add<QuestRequirementSolutionLength>(TwoStars, quest, 10);
    requirements.Add<QuestRequirementSolutionUsedBlocks>(ThreeStars, quest, SolutionBlockType::RepeatLoop, 1);
    EXPECT_EQ(Stars(10, 1), 0) << "no hero";
    const auto hero = map.Add<QuestMapCharacter>({2, 2}, CharacterSlot::Main, North);
    EXPECT_EQ(Stars(10, 1), 0);

    // Cell {1, 2} meets the destination, so the rest decides: 11 lines exceed the limit of 10 and
    // the loop cannot make up for that, which leaves 1 star.
    hero->MoveTo({1, 2});
    EXPECT_EQ(Stars(11, 1), 1);
    EXPECT_EQ(Stars(10, 0), 2);
    EXPECT_EQ(Stars(10, 1), 3);

    // A limit of 0 does not switch the requirement off: one line already exceeds it, and the third
    // star is blocked along with the second.
    length->SetMaxNumberOfCodeLines(0);
    EXPECT_EQ(Stars(1, 1), 1) << "an empty requirement is still judged";
    requirements.RemoveRequirement(TwoStars, length);
    EXPECT_EQ(Stars(1, 0), 1) << "an empty list earns no star";
    EXPECT_EQ(Stars(1, 1), 3) << "but stands in nobody's way";
}

TEST_F(QuestRequirementsTest, CountsObjectsWhereverTheyAre) {
    const auto first = map.Add<QuestMapCollectible>({0, 0}, CollectibleSlot::A);
    const auto second = map.Add<QuestMapCollectible>({1, 0}, CollectibleSlot::A);
    // Lies in another slot and so is of another type: although collected, it counts towards
    // neither number below.
    map.Add<QuestMapCollectible>({2, 0}, CollectibleSlot::B)->Collect(quest.GetCollectableBag());
    // Asks for 3 where two such objects exist, and reads back 2. The setter is stricter and
    // refuses the same 3.
    const auto all = requirements.Add<QuestRequirementObjectCompletion>(OneStar, quest, first->GetObjectType(), 3);

    first->Collect(quest.GetCollectableBag());
    EXPECT_EQ(all->GetRequired(), 2);
    EXPECT_EQ(all->GetCompleted(), 1);
    EXPECT_FALSE(all->IsPassed());
    second->Collect(quest.GetCollectableBag());
    EXPECT_TRUE(all->IsPassed());
    EXPECT_REFUSED(all->SetRequired(3), "Invalid number of required objects");
}

TEST_F(QuestRequirementsTest, AnnouncesChangesAndRefusesNonsense) {
    Diary diary;
    diary.Watch(requirements.onRequirementAdded, "added");
    diary.Watch(requirements.onRequirementChanged, "edited");
    diary.Watch(requirements.onRequirementRemoved, "removed");
    diary.Watch(requirements.onChanged, "changed");
    const auto length = requirements.Add<QuestRequirementSolutionLength>(ThreeStars, quest, 0);
    length->SetMaxNumberOfCodeLines(50);
    requirements.RemoveRequirement(ThreeStars, length);

    EXPECT_REFUSED(length->SetMaxNumberOfCodeLines(51), "Invalid number of max number of code lines");
    // No solution was rated while this requirement was listed, so it has no result to give.
    EXPECT_REFUSED(length->IsPassed(), "Object has to be processed prior to check if passed");
    EXPECT_REFUSED(QuestRequirementSolutionUsedBlocks(quest, SolutionBlockType::DifferentVariables, 3),
                   "Invalid value of required blocks for block type DifferentVariables");
    EXPECT_REFUSED(requirements.RemoveRequirement(ThreeStars, length),
                   "Quest requirements doesn't containt this requirement");
    // The specific event comes before the general one each time, and the refused calls leave no
    // entry.
    EXPECT_EQ(diary.Take(), "added changed edited changed removed changed");
}

TEST_F(QuestRequirementsTest, TheBuilderFollowsTheMapUnlessTheTeacherAskedForLess) {
    QuestRequirementsBuilder builder;
    builder.SetQuest(quest);
    // Setting the same quest again must not double the requirements, which the size check below
    // would show.
    builder.SetQuest(quest);
    const auto addPath = [&](int x) { return map.Add<QuestMapCheckpoint>({x, 0}, CheckpointSlot::Path); };
    const auto first = addPath(0);
    const auto second = addPath(1);
    map.Add<QuestMapObstacle>({4, 4}, ObstacleSlot::A);
    ASSERT_EQ(requirements.GetRequirements(OneStar).size(), 2u);
    const auto paths = requirements.FindObjectCompletionRequirement(OneStar, first->GetObjectType());
    EXPECT_EQ(paths->GetStoredRequired(), 2);

    first->SetIsInitiallyCompleted(true);
    EXPECT_EQ(paths->GetStoredRequired(), 1);
    first->SetIsInitiallyCompleted(false);
    EXPECT_EQ(paths->GetStoredRequired(), 2);

    // Goes below the two paths at hand. From then on the map only caps the number: it stays 1 with
    // three paths and with two, and drops to 0 when none is left.
    paths->SetRequired(1);
    const auto third = addPath(2);
    map.RemoveObject(first);
    EXPECT_EQ(paths->GetStoredRequired(), 1);
    map.RemoveObject(second);
    map.RemoveObject(third);
    EXPECT_EQ(paths->GetStoredRequired(), 0);
}

TEST(StandardQuestSolution, CountsAFunctionsBlocksForEachCall) {
    const BlocksManager catalogue = BlocksManager::Load("vexo");
    // B calls itself and then A. One call of B still counts its `IF` once, so the call of itself
    // is not followed again.
    const StandardQuestSolution::Functions functions = {
        {"A", ProgramFromNames(catalogue, {"DEFINE_FUNCTION FUNCTION_A", "REPEAT VARIABLE_X", "END_FUNCTION"})},
        {"B", ProgramFromNames(catalogue, {"DEFINE_FUNCTION FUNCTION_B", "IF", "CALL_FUNCTION FUNCTION_B",
                                           "CALL_FUNCTION FUNCTION_A", "END_FUNCTION"})},
    };
    // Variables and functions count by distinct name, loops by occurrence: two calls of A give one
    // variable and one function, but two loops.
    const struct {
        std::vector<std::string> rows;
        std::vector<int> counts;  // variables, functions, loops, repeat, while, if, else if, else
    } cases[] = {
        {{"REPEAT_WHILE", "REPEAT", "IF", "IF", "ELSE_IF", "ELSE_IF", "ELSE_IF", "ELSE"}, {0, 0, 2, 1, 1, 2, 3, 1}},
        {{"STEP VARIABLE_Y PLUS VARIABLE_X", "STEP VARIABLE_Y"}, {2, 0, 0, 0, 0, 0, 0, 0}},
        {{"CALL_FUNCTION FUNCTION_A", "CALL_FUNCTION FUNCTION_A"}, {1, 1, 2, 2, 0, 0, 0, 0}},
        {{"CALL_FUNCTION FUNCTION_B"}, {1, 2, 1, 1, 0, 1, 0, 0}},
        {{"CALL_FUNCTION", "FUNCTION_A", "CALL_FUNCTION FUNCTION_C"}, {0, 2, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [rows, expected] : cases) {
        const StandardQuestSolution solution(7, ProgramFromNames(catalogue, rows), functions, catalogue);
        std::vector<int> counts;
        // The index doubles as the block type, so the columns above must keep the order of the
        // enum. The vectors are compared whole, so a new type needs a column in each row.
        for (int type = 0; type < kSolutionBlockTypeCount; ++type) {
            counts.push_back(solution.GetNumberOfBlocks(static_cast<SolutionBlockType>(type)));
        }
        EXPECT_EQ(counts, expected) << rows.front();
    }
}

}  // namespace QuestModel
