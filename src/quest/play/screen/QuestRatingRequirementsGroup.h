#pragma once

#include "engine/ui/Builder.h"
#include "quest/model/Quest.h"

/// Stands in a row for all the requirements of a lower rate.
class FakedPassPreviousRequirements final : public QuestModel::QuestRequirement {
public:
    using Rate = QuestModel::QuestRequirements::Rate;

    FakedPassPreviousRequirements(const QuestModel::Quest& quest, Rate previousRate, bool isPassed)
        : QuestRequirement(quest), previousRate(previousRate), isPassed(isPassed) {}

    bool IsPassed() const override { return isPassed; }
    bool IsEmpty() const override { return false; }
    Rate GetPreviousRate() const { return previousRate; }

private:
    Rate previousRate;
    bool isPassed;
};

/// One requirement in words and pictures: the child "Description", and "Passed" or "Failed" once it has been judged.
class QuestRatingRequirementsRow : public Component {
public:
    static constexpr float kHeight = 64;

    void Init(const QuestModel::Quest& quest, const QuestModel::QuestRequirement& requirement, bool showProgress);

private:
    void Describe(const QuestModel::QuestRequirementObjectCompletion& requirement, bool showProgress);
    void Describe(const QuestModel::QuestRequirementDestination& requirement);
    void Describe(const QuestModel::QuestRequirementSolutionLength& requirement);
    void Describe(const QuestModel::QuestRequirementSolutionUsedBlocks& requirement);
    void Describe(const FakedPassPreviousRequirements& requirement);
    void AddMark(bool isPassed);

    /// A text is at least `width` wide, and wider where its language needs it.
    ui::Builder AddText(Caption text, float width = 0, TextAlign alignment = TextAlign::Start);
    void AddCount(int count);
    void AddImage(const QuestModel::QuestMapObjectType& kind);
    void AddSpace(float width);
    void AddStar();

    Ref<SceneObject> descriptionArea;
    const QuestModel::QuestEnvironment* environment = nullptr;
};

/// The stars of one rate, beside a row for each thing that they take.
class QuestRatingRequirementsGroup : public Component {
public:
    using Rate = QuestModel::QuestRequirements::Rate;

    /// With a solution, the rows show how that run has done.
    void Init(QuestModel::Quest& quest, Rate rate, const QuestModel::IQuestSolution* questSolution);

private:
    void ProcessHeader(Rate rate);
    void ProcessRatingRequirements(QuestModel::Quest& quest, Rate rate,
                                   const QuestModel::IQuestSolution* questSolution);
};
