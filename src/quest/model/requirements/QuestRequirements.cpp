/*
 * Keeps a list of requirements for each star rate and turns a solution into the rate it earns.
 * Adding, removing and a requirement's own change all go through Announce, so listeners hear the
 * specific event first and the general one second. Rating walks the rates upwards and has each
 * requirement process the solution before it is asked for its verdict.
 */
#include "quest/model/requirements/QuestRequirements.h"

#include <algorithm>

#include "quest/model/QuestException.h"

namespace QuestModel {

void QuestRequirements::AddRequirement(Rate rate, RequirementPtr requirement) {
    GetRequirements(rate).push_back(requirement);
    // Captures a raw pointer because a shared one, stored in the requirement's own event, would
    // keep the requirement alive forever. shared_from_this needs the requirement to be owned by a
    // shared_ptr.
    requirement->onChanged.Add(
        *this, [this, changed = requirement.get()] { Announce(onRequirementChanged, changed->shared_from_this()); });
    Announce(onRequirementAdded, requirement);
}

void QuestRequirements::RemoveRequirement(Rate rate, RequirementPtr requirement) {
    RequirementList& list = GetRequirements(rate);
    // Compares pointers, not contents: an equal but separate requirement is not found and throws
    // before any event.
    const auto found = std::ranges::find(list, requirement);
    if (found == list.end()) throw QuestException("Quest requirements doesn't containt this requirement");
    list.erase(found);
    Announce(onRequirementRemoved, requirement);
}

bool QuestRequirements::HasRequirements(Rate rate, bool onlyNonEmpty) const {
    return std::ranges::any_of(GetRequirements(rate), [&](const RequirementPtr& requirement) {
        return !onlyNonEmpty || !requirement->IsEmpty();
    });
}

std::shared_ptr<QuestRequirementObjectCompletion> QuestRequirements::FindObjectCompletionRequirement(
    Rate rate, const QuestMapObjectType& objectType) const {
    for (const auto& requirement : FindRequirementsByType<QuestRequirementObjectCompletion>(rate)) {
        if (requirement->GetObjectType() == objectType) return requirement;
    }
    return nullptr;
}

bool QuestRequirements::HasPassedAllRequirementsForRate(Rate rate, const IQuestSolution& solution) {
    // Stops at the first failure, so later requirements do not process this solution. An empty
    // list passes.
    return std::ranges::all_of(GetRequirements(rate), [&](const RequirementPtr& requirement) {
        requirement->Process(solution);
        return requirement->IsPassed();
    });
}

std::optional<QuestRequirements::Rate> QuestRequirements::CalculateRate(const IQuestSolution& solution) {
    if (!HasAnyRequirements()) return Rate::ThreeStars;
    std::optional<Rate> earned;
    for (Rate rate : kRates) {
        if (!HasPassedAllRequirementsForRate(rate, solution)) break;
        // An empty rate passes but earns nothing: with lists for one and three stars only, passing
        // both gives OneStar, then ThreeStars; failing the third leaves OneStar.
        if (HasRequirements(rate, true)) earned = rate;
    }
    return earned;
}

void QuestRequirements::Announce(QuestMapRequirementEvent& event, const RequirementPtr& requirement) {
    event.Raise(requirement);
    onChanged.Raise();
}

}  // namespace QuestModel
