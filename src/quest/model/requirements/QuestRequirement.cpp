/*
 * Judges a run against its quest's demands on where the hero ends, which objects are done, how
 * long the program is and which blocks it uses. The first two read the quest afresh at each
 * question, so they follow changes on the map. The last two judge figures that Process noted, and
 * throw if asked before it. Setters check the range, store the number and then raise onChanged.
 */
#include "quest/model/requirements/QuestRequirement.h"

#include <algorithm>

#include "quest/model/Quest.h"
#include "quest/model/QuestException.h"
#include "quest/model/objects/QuestMapCharacter.h"

namespace QuestModel {
namespace {

struct BlockTypeRow {
    const char* name;
    // The upper limit for what can be set, not for what a stored requirement may hold.
    int mostRequired;
};

// In the order of SolutionBlockType.
constexpr BlockTypeRow kBlockTypes[kSolutionBlockTypeCount] = {
    {"DifferentVariables", 2}, {"DifferentFunctions", 3}, {"AnyLoops", 6},        {"RepeatLoop", 3},
    {"RepeatWhileLoop", 3},    {"IfCondition", 4},        {"ElseIfCondition", 2}, {"ElseCondition", 2},
};

BlockTypeRow RowOf(SolutionBlockType blockType) {
    // A stored type may lie outside the table. A negative one turns into a huge index, so a single
    // comparison catches both sides; type 8 gives "Unknown" and 0.
    const auto index = static_cast<std::size_t>(blockType);
    return index < std::size(kBlockTypes) ? kBlockTypes[index] : BlockTypeRow{"Unknown", 0};
}

}  // namespace

std::string GetName(SolutionBlockType blockType) {
    return RowOf(blockType).name;
}

QuestRequirement::QuestRequirement(const Quest& quest) : quest(quest) {}

ObjectList QuestRequirementDestination::GetDestinations() const {
    return quest->GetQuestMap().FindFinalDestinationObjects();
}

std::vector<QuestMapObjectType> QuestRequirementDestination::GetDestinationTypes() const {
    return GetObjectTypes(GetDestinations());
}

std::shared_ptr<QuestMapCharacter> QuestRequirementDestination::FindMainCharacter() const {
    return FirstOrNull(quest->GetQuestMap().FindObjectsOfClass<QuestMapCharacter>(CharacterSlot::Main));
}

bool QuestRequirementDestination::IsPassed() const {
    const auto hero = FindMainCharacter();
    // Without a hero the answer is false. A destination counts over its whole area, so the hero
    // may stand on any cell of a track, not just its start.
    return hero && std::ranges::any_of(GetDestinations(), [&](const ObjectPtr& destination) {
               return destination->GetBoundaries().Contains(hero->GetPosition());
           });
}

int QuestRequirementObjectCompletion::CountAll() const {
    return static_cast<int>(quest->FindAllRequiredObjects(objectType).size());
}

int QuestRequirementObjectCompletion::GetCompleted() const {
    // Takes the same list as CountAll, so the number completed cannot exceed the total while the
    // quest stays unchanged.
    const auto objects = SelectObjects<RequireableQuestMapObject>(quest->FindAllRequiredObjects(objectType));
    return static_cast<int>(std::ranges::count_if(objects, &RequireableQuestMapObject::IsRequirementCompleted));
}

int QuestRequirementObjectCompletion::GetRequired() const {
    // If 5 are set and 3 exist, 3 are enough. With none left it falls to 0, and the requirement is
    // both empty and passed.
    return std::min(required, CountAll());
}

void QuestRequirementObjectCompletion::SetRequired(int value) {
    if (!CanSetRequired(value)) throw QuestException("Invalid number of required objects");
    required = value;
    onChanged.Raise();
}

QuestRequirementSolutionLength::QuestRequirementSolutionLength(const Quest& quest, int maxNumberOfCodeLines)
    : QuestRequirement(quest) {
    // Goes through the setter so that a number out of range throws here too; the AsStored
    // constructor skips that check.
    SetMaxNumberOfCodeLines(maxNumberOfCodeLines);
}

void QuestRequirementSolutionLength::SetMaxNumberOfCodeLines(int value) {
    if (!CanSetMaxNumberOfCodeLines(value)) throw QuestException("Invalid number of max number of code lines");
    maxNumberOfCodeLines = value;
    onChanged.Raise();
}

int QuestRequirementSolutionLength::GetSolutionNumberOfCodeLines() const {
    // An empty optional tells "not processed yet" from a program of 0 lines.
    if (!linesInSolution) throw QuestException("Object has to be processed prior to check if passed");
    return *linesInSolution;
}

QuestRequirementSolutionUsedBlocks::QuestRequirementSolutionUsedBlocks(const Quest& quest, SolutionBlockType blockType,
                                                                       int numberOfRequiredBlocks)
    : QuestRequirement(quest), blockType(blockType) {
    // The limit depends on blockType, so that has to be initialised before this call. AnyLoops
    // takes up to 6, while an unknown type takes nothing but 0.
    SetNumberOfRequiredBlocks(numberOfRequiredBlocks);
}

int QuestRequirementSolutionUsedBlocks::GetMaxNumberOfRequired(SolutionBlockType blockType) {
    return RowOf(blockType).mostRequired;
}

void QuestRequirementSolutionUsedBlocks::SetNumberOfRequiredBlocks(int value) {
    if (!CanSetNumberOfRequiredBlocks(value)) {
        throw QuestException("Invalid value of required blocks for block type " + GetName(blockType));
    }
    numberOfRequiredBlocks = value;
    onChanged.Raise();
}

int QuestRequirementSolutionUsedBlocks::GetNumberOfBlocksInSolution() const {
    // A count of 0 is a valid result and does not throw; a further Process replaces the earlier
    // count.
    if (!blocksInSolution) throw QuestException("Object has to be processed prior to call this method");
    return *blocksInSolution;
}

}  // namespace QuestModel
