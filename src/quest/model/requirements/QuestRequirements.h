#pragma once

#include <array>

#include "quest/model/requirements/QuestRequirement.h"

namespace QuestModel {

using QuestMapRequirementEvent = Event<const RequirementPtr&>;

/// What it takes to earn one, two and three stars.
class QuestRequirements : public Tracked {
public:
    enum class Rate { OneStar = 1, TwoStars = 2, ThreeStars = 3 };
    static constexpr Rate kRates[] = {Rate::OneStar, Rate::TwoStars, Rate::ThreeStars};

    QuestRequirements() = default;
    QuestRequirements(const QuestRequirements&) = delete;
    QuestRequirements& operator=(const QuestRequirements&) = delete;

    /// The live list. Changing it directly raises no event.
    RequirementList& GetRequirements(Rate rate) { return requirements.at(static_cast<int>(rate) - 1); }
    const RequirementList& GetRequirements(Rate rate) const { return requirements.at(static_cast<int>(rate) - 1); }

    /// From now on the requirement's changes reach the events here, also after its removal.
    void AddRequirement(Rate rate, RequirementPtr requirement);
    void RemoveRequirement(Rate rate, RequirementPtr requirement);

    /// Makes a `T` and adds it.
    template <class T, class... Args>
    std::shared_ptr<T> Add(Rate rate, Args&&... args) {
        auto requirement = std::make_shared<T>(std::forward<Args>(args)...);
        AddRequirement(rate, requirement);
        return requirement;
    }

    bool HasRequirements(Rate rate, bool onlyNonEmpty) const;
    /// Empty requirements count for neither of these.
    bool HasAnyRequirements() const { return HasRequirements(Rate::OneStar, true) || HasAdvancedRequirements(); }
    bool HasAdvancedRequirements() const {
        return HasRequirements(Rate::TwoStars, true) || HasRequirements(Rate::ThreeStars, true);
    }

    template <class T>
    std::vector<std::shared_ptr<T>> FindRequirementsByType(Rate rate) const {
        std::vector<std::shared_ptr<T>> found;
        for (const RequirementPtr& requirement : GetRequirements(rate)) {
            if (auto match = std::dynamic_pointer_cast<T>(requirement)) found.push_back(std::move(match));
        }
        return found;
    }
    template <class T>
    std::shared_ptr<T> FindOneRequirementByType(Rate rate) const {
        return FirstOrNull(FindRequirementsByType<T>(rate));
    }
    std::shared_ptr<QuestRequirementObjectCompletion> FindObjectCompletionRequirement(
        Rate rate, const QuestMapObjectType& objectType) const;

    bool HasPassedAllRequirementsForRate(Rate rate, const IQuestSolution& solution);
    /// The highest rate that asks for something and is passed together with all below it. A quest that asks for nothing
    /// gives three stars.
    std::optional<Rate> CalculateRate(const IQuestSolution& solution);

    QuestMapRequirementEvent onRequirementAdded;
    QuestMapRequirementEvent onRequirementRemoved;
    QuestMapRequirementEvent onRequirementChanged;
    /// Follows each of the events above.
    Event<> onChanged;

private:
    void Announce(QuestMapRequirementEvent& event, const RequirementPtr& requirement);

    std::array<RequirementList, std::size(kRates)> requirements;
};

}  // namespace QuestModel
