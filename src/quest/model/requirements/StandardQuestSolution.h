#pragma once

#include <map>

#include "language/MarkerProgram.h"
#include "quest/model/requirements/IQuestSolution.h"

class BlocksManager;

namespace QuestModel {

/// Counts the blocks of a program as it is when this is made. A function's blocks count once for each call of it.
class StandardQuestSolution final : public IQuestSolution {
public:
    /// The rows of the defined functions, by their names "A", "B" and "C".
    using Functions = std::map<std::string, MarkerProgram>;

    StandardQuestSolution(int numberOfCodeLines, const MarkerProgram& program, const Functions& functions,
                          const BlocksManager& blocksManager);

    int GetNumberOfCodeLines() const override { return numberOfCodeLines; }
    int GetNumberOfBlocks(SolutionBlockType blockType) const override;

private:
    int numberOfCodeLines;
    std::map<SolutionBlockType, int> blocksCount;
};

}  // namespace QuestModel
