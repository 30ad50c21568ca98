/*
 * Listens to the map of one quest and adjusts its one-star requirements as objects come, go or
 * change state. Arrivals create or raise an object-completion requirement, departures lower it,
 * and a state change is passed on as one or the other. SetQuest must run before any handler, since
 * they all reach through the stored quest.
 */
#include "quest/model/requirements/QuestRequirementsBuilder.h"

#include "quest/model/objects/Capabilities.h"

namespace QuestModel {
namespace {

constexpr auto kOneStar = QuestRequirements::Rate::OneStar;

}  // namespace

void QuestRequirementsBuilder::SetQuest(Quest& value) {
    // Unsubscribes from the old map first; otherwise its events would go on changing the
    // requirements of the new quest.
    if (quest) {
        quest->GetQuestMap().onObjectAdded.Remove(*this);
        quest->GetQuestMap().onObjectRemoved.Remove(*this);
        quest->GetQuestMap().onObjectStateChanged.Remove(*this);
    }
    quest = value;

    QuestMap& map = value.GetQuestMap();
    map.onObjectAdded.Add(this, &QuestRequirementsBuilder::OnObjectAdded);
    map.onObjectRemoved.Add(this, &QuestRequirementsBuilder::OnObjectRemoved);
    map.onObjectStateChanged.Add(this, &QuestRequirementsBuilder::OnObjectStateChanged);

    QuestRequirements& requirements = value.GetRequirements();
    // Adds a destination only where none exists, so setting the same quest again makes no
    // duplicate.
    if (!requirements.FindOneRequirementByType<QuestRequirementDestination>(kOneStar)) {
        requirements.Add<QuestRequirementDestination>(kOneStar, value);
    }
}

void QuestRequirementsBuilder::OnObjectAdded(const ObjectPtr& object) {
    if (!object->As<RequireableQuestMapObject>()) return;
    const QuestMapObjectType kind = object->GetObjectType();
    // The count must already include the new object. With 2 of 2 required, a third gives 2 + 1 ==
    // 3 and the requirement becomes 3; with 1 of 2 it stays 1.
    const int count = static_cast<int>(quest->FindAllRequiredObjects(kind).size());

    QuestRequirements& requirements = quest->GetRequirements();
    const auto requirement = requirements.FindObjectCompletionRequirement(kOneStar, kind);
    if (!requirement) {
        requirements.Add<QuestRequirementObjectCompletion>(kOneStar, *quest, kind, count);
    } else if (requirement->GetRequired() + 1 == count) {
        // Only "all of them" grows with the map: a count that the teacher lowered stays lowered.
        requirement->SetRequired(count);
    }
}

void QuestRequirementsBuilder::OnObjectRemoved(const ObjectPtr& object) {
    if (!object->As<RequireableQuestMapObject>()) return;
    const auto requirement =
        quest->GetRequirements().FindObjectCompletionRequirement(kOneStar, object->GetObjectType());
    if (!requirement) return;
    const int count = requirement->CountAll();
    // Lowers only what the map can no longer satisfy: 3 required with 2 left becomes 2, while 1
    // required stays 1. The requirement itself stays in the list, even at zero.
    if (requirement->GetRequired() >= count) requirement->SetRequired(count);
}

void QuestRequirementsBuilder::OnObjectStateChanged(const ObjectPtr& object) {
    const auto* completable = object->As<InitiallyCompletableQuestMapObject>();
    if (!completable) return;
    if (completable->IsInitiallyCompleted()) {
        OnObjectRemoved(object);
    } else {
        OnObjectAdded(object);
    }
}

}  // namespace QuestModel
