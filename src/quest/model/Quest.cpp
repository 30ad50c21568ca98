/*
 * Builds a quest around its map and answers questions that span its parts. Validity is worked out
 * afresh by a `QuestValidator` at each call, so it follows every edit. The stored environment id
 * is resolved only when asked for, and so survives unchanged even if no environment has it.
 */
#include "quest/model/Quest.h"

#include "quest/model/rules/QuestValidator.h"

namespace QuestModel {

Quest::Quest(int rows, int cols, int questEnvironmentId)
    : Quest(std::make_unique<QuestMap>(rows, cols), questEnvironmentId) {}

Quest::Quest(std::unique_ptr<QuestMap> map, int questEnvironmentId, std::optional<MarkerProgram> codeBlocks)
    : questEnvironmentId(questEnvironmentId), questMap(std::move(map)), codeBlocks(std::move(codeBlocks)) {}

const QuestEnvironment& Quest::GetQuestEnvironment() const {
    // Needs `shared` to be set, unlike `GetQuestEnvironmentId`, which can fall back on the stored
    // id.
    return IQuestEnvironments::shared->Resolve(questEnvironmentId);
}

int Quest::GetQuestEnvironmentId() const {
    return IQuestEnvironments::shared ? IQuestEnvironments::shared->ResolveId(questEnvironmentId) : questEnvironmentId;
}

QuestErrorList Quest::GetValidationErrors() const {
    return QuestValidator(*this).GetErrors();
}

bool Quest::IsValid() const {
    // The validator's errors cover everything that `QuestMap::IsValid` checks.
    return QuestValidator(*this).IsValid();
}

bool Quest::IsPlayable() const {
    // One required object, final destination or required pickable in the backpack is enough. The
    // collectable bag is not asked.
    return IsValid() && (!questMap->FindRequiredObjects().empty() || !questMap->FindFinalDestinationObjects().empty() ||
                         !questInventory.FindRequiredItems(ElementClass::Pickable).empty());
}

ObjectList Quest::FindAllRequiredObjects(ClassFilter classFilter, SlotFilter slotFilter) const {
    ObjectList found = questMap->FindRequiredObjects(classFilter, slotFilter);
    for (ObjectPtr& item : questInventory.FindRequiredItems(classFilter, slotFilter)) found.push_back(item);
    for (ObjectPtr& item : questCollectableBag.FindRequiredItems(classFilter, slotFilter)) found.push_back(item);
    return found;
}

}  // namespace QuestModel
