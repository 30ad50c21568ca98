#pragma once

#include <optional>

#include "quest/model/map/QuestMapObject.h"
#include "quest/model/requirements/IQuestSolution.h"

namespace QuestModel {

class Quest;
class QuestMapCharacter;

/// Marks the constructor that takes a value as another device stored it, which may be one that this game cannot set.
struct AsStored {};

/// One thing that a run must achieve. It may outlive its quest, but then throws when it is asked about it.
class QuestRequirement : public std::enable_shared_from_this<QuestRequirement> {
public:
    QuestRequirement(const QuestRequirement&) = delete;
    QuestRequirement& operator=(const QuestRequirement&) = delete;
    virtual ~QuestRequirement() = default;

    /// Notes what the requirement needs to know about the program; `solution` itself is not kept.
    virtual void Process(const IQuestSolution& /*solution*/) {}
    virtual bool IsPassed() const = 0;
    /// Whether it asks for nothing. An empty requirement is judged like any other, and may well fail.
    virtual bool IsEmpty() const = 0;

    Event<> onChanged;

protected:
    explicit QuestRequirement(const Quest& quest);

    Ref<const Quest> quest;
};

using RequirementPtr = std::shared_ptr<QuestRequirement>;
using RequirementList = std::vector<RequirementPtr>;

/// The hero ends on a track or on the finish.
class QuestRequirementDestination final : public QuestRequirement {
public:
    explicit QuestRequirementDestination(const Quest& quest) : QuestRequirement(quest) {}

    ObjectList GetDestinations() const;
    /// Each kind once, in the order of the map's objects.
    std::vector<QuestMapObjectType> GetDestinationTypes() const;
    std::shared_ptr<QuestMapCharacter> FindMainCharacter() const;

    bool IsPassed() const override;
    bool IsEmpty() const override { return GetDestinations().empty(); }
};

/// So many objects of a kind are visited, lit, collected or delivered.
class QuestRequirementObjectCompletion final : public QuestRequirement {
public:
    QuestRequirementObjectCompletion(const Quest& quest, const QuestMapObjectType& objectType, int required)
        : QuestRequirement(quest), objectType(objectType), required(required) {}

    const QuestMapObjectType& GetObjectType() const { return objectType; }
    /// The required objects of the kind on the map, in the backpack and in the bag.
    int CountAll() const;
    int GetCompleted() const;

    /// Never more than there are.
    int GetRequired() const;
    /// The number as it was set, which is the one that is saved.
    int GetStoredRequired() const { return required; }
    bool CanSetRequired(int value) const { return value >= 0 && value <= CountAll(); }
    void SetRequired(int value);

    bool IsPassed() const override { return GetCompleted() >= GetRequired(); }
    bool IsEmpty() const override { return GetRequired() == 0; }

private:
    QuestMapObjectType objectType;
    int required;
};

/// The program has at most so many lines.
class QuestRequirementSolutionLength final : public QuestRequirement {
public:
    static constexpr int MaxNumberOfCodeLines = 50;

    QuestRequirementSolutionLength(const Quest& quest, int maxNumberOfCodeLines);
    QuestRequirementSolutionLength(const Quest& quest, int maxNumberOfCodeLines, AsStored)
        : QuestRequirement(quest), maxNumberOfCodeLines(maxNumberOfCodeLines) {}

    int GetMaxNumberOfCodeLines() const { return maxNumberOfCodeLines; }
    static bool CanSetMaxNumberOfCodeLines(int value) { return value >= 0 && value <= MaxNumberOfCodeLines; }
    void SetMaxNumberOfCodeLines(int value);
    /// Throws before `Process`.
    int GetSolutionNumberOfCodeLines() const;

    void Process(const IQuestSolution& solution) override { linesInSolution = solution.GetNumberOfCodeLines(); }
    bool IsPassed() const override { return GetSolutionNumberOfCodeLines() <= maxNumberOfCodeLines; }
    bool IsEmpty() const override { return maxNumberOfCodeLines == 0; }

private:
    int maxNumberOfCodeLines = 0;
    std::optional<int> linesInSolution;
};

/// The program uses at least so many blocks of a type.
class QuestRequirementSolutionUsedBlocks final : public QuestRequirement {
public:
    QuestRequirementSolutionUsedBlocks(const Quest& quest, SolutionBlockType blockType, int numberOfRequiredBlocks);
    /// Of a type that this game may not know, or more blocks than its programs can hold: no program passes then.
    QuestRequirementSolutionUsedBlocks(const Quest& quest, SolutionBlockType blockType, int numberOfRequiredBlocks,
                                       AsStored)
        : QuestRequirement(quest), blockType(blockType), numberOfRequiredBlocks(numberOfRequiredBlocks) {}

    /// 0 for a type that this game does not know.
    static int GetMaxNumberOfRequired(SolutionBlockType blockType);

    SolutionBlockType GetBlockType() const { return blockType; }
    int GetNumberOfRequiredBlocks() const { return numberOfRequiredBlocks; }
    bool CanSetNumberOfRequiredBlocks(int value) const {
        return value >= 0 && value <= GetMaxNumberOfRequired(blockType);
    }
    void SetNumberOfRequiredBlocks(int value);
    /// Throws before `Process`.
    int GetNumberOfBlocksInSolution() const;

    void Process(const IQuestSolution& solution) override { blocksInSolution = solution.GetNumberOfBlocks(blockType); }
    bool IsPassed() const override { return GetNumberOfBlocksInSolution() >= numberOfRequiredBlocks; }
    bool IsEmpty() const override { return numberOfRequiredBlocks == 0; }

private:
    SolutionBlockType blockType;
    int numberOfRequiredBlocks = 0;
    std::optional<int> blocksInSolution;
};

}  // namespace QuestModel
