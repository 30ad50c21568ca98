/*
 * Collects the faults of a quest by running four checks over its map and required objects. They
 * append to one shared list and none stops another, so a quest with several faults reports them
 * together, and an empty list means that it is valid. The order of the calls in `GetErrors` is the
 * order of the errors.
 */
#include "quest/model/rules/QuestValidator.h"

#include "quest/model/Quest.h"
#include "quest/model/rules/QuestMapValidationRules.h"

namespace QuestModel {
namespace {

void ListObjectsOutsideMap(const QuestMap& map, QuestErrorList& errors) {
    for (const ObjectPtr& object : map.GetAllObjects()) {
        if (!map.CheckBoundaries(object->GetBoundaries())) {
            errors.push_back(std::make_shared<QuestErrorObjectOutsideMap>(object));
        }
    }
}

void ListMisplacedObjects(const QuestMap& map, QuestErrorList& errors) {
    for (const ObjectPtr& object : map.GetAllObjects()) {
        // An object off the map is already listed by the check before, so it is skipped here. It
        // gets one error instead of two, and the placement rules are only asked about objects
        // within the map.
        if (map.CheckBoundaries(object->GetBoundaries()) &&
            !QuestMapValidationRules::CheckPlacementPermissions(map, object->GetPosition(), *object)) {
            errors.push_back(std::make_shared<QuestErrorObjectNotAllowedAtPosition>(object));
        }
    }
}

void ListBrokenLimits(const QuestMap& map, QuestErrorList& errors) {
    for (const auto& limit : QuestMapValidationRules::GetInstanceLimitRequirements()) {
        if (limit.AreTooManyInstances(map)) {
            errors.push_back(std::make_shared<QuestErrorTooManyObjectInstances>(
                limit.GetObjectType(), limit.CountInstances(map), limit.GetMaxNumberOfInstances()));
        }
        if (limit.AreNotEnoughInstances(map)) {
            errors.push_back(std::make_shared<QuestErrorNotEnoughtObjectInstances>(
                limit.GetObjectType(), limit.CountInstances(map), limit.GetMinNumberOfInstances()));
        }
    }
}

// Compares slot by slot: three pickables and two drop zones of one slot give an error with the
// counts 2 and 3, even if another slot has zones to spare. Surplus zones are no error.
void ListMissingDropZones(const Quest& quest, QuestErrorList& errors) {
    for (SlotValue slot : SlotValue::AllOf(ElementClass::Pickable)) {
        const auto zones = std::ssize(quest.GetQuestMap().FindObjectsOfClass(ElementClass::DropZone, slot));
        const auto pickables = std::ssize(quest.FindAllRequiredObjects(ElementClass::Pickable, slot));
        if (zones < pickables) {
            errors.push_back(std::make_shared<QuestErrorNotEnoughtObjectInstances>(
                QuestMapObjectType(ElementClass::DropZone, slot), static_cast<int>(zones),
                static_cast<int>(pickables)));
        }
    }
}

}  // namespace

QuestErrorList QuestValidator::GetErrors() const {
    QuestErrorList errors;
    ListObjectsOutsideMap(quest.GetQuestMap(), errors);
    ListMisplacedObjects(quest.GetQuestMap(), errors);
    ListBrokenLimits(quest.GetQuestMap(), errors);
    ListMissingDropZones(quest, errors);
    return errors;
}

}  // namespace QuestModel
