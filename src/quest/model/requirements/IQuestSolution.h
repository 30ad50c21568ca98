#pragma once

#include <string>

namespace QuestModel {

/// The kinds of block that a teacher can ask for. The numbers are stored in quests.
enum class SolutionBlockType {
    DifferentVariables,
    DifferentFunctions,
    AnyLoops,
    RepeatLoop,
    RepeatWhileLoop,
    IfCondition,
    ElseIfCondition,
    ElseCondition,
};

inline constexpr int kSolutionBlockTypeCount = 8;

/// "AnyLoops"
std::string GetName(SolutionBlockType blockType);

/// The statistics of the program that was run.
class IQuestSolution {
public:
    virtual ~IQuestSolution() = default;
    virtual int GetNumberOfCodeLines() const = 0;
    virtual int GetNumberOfBlocks(SolutionBlockType blockType) const = 0;
};

}  // namespace QuestModel
