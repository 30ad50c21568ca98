/*
 * Works out block counts for a solution once, in the constructor, and answers later queries from
 * the stored table. A counter walks the program row by row and, at each call of a defined
 * function, walks that function's rows too, adding to the same tallies. Later changes to the
 * program or functions therefore do not show.
 */
#include "quest/model/requirements/StandardQuestSolution.h"

#include <algorithm>
#include <set>

#include "language/catalogue/BlocksManager.h"

namespace QuestModel {
namespace {

using enum BlockKind;

const std::map<BlockKind, std::string> kFunctionNames = {{FUNCTION_A, "A"}, {FUNCTION_B, "B"}, {FUNCTION_C, "C"}};

/// Tallies the blocks of a program as if each call were followed by the function's rows.
class BlockCounter {
public:
    // Keeps references only, so both arguments must outlive the counter; in this file it lives no
    // longer than the constructor call that passes them.
    BlockCounter(const StandardQuestSolution::Functions& functions, const BlocksManager& catalogue)
        : functions(functions), catalogue(catalogue) {}

    void Add(const MarkerProgram& rows) {
        for (const MarkerRow& row : rows) {
            // Starts afresh for each row, so a call block ending one row does not pair with a
            // function name opening the next.
            BlockKind previous = NONE;
            for (int id : row) {
                // An id that the catalogue does not know is tallied as NONE and also breaks up a
                // call pair.
                const BlockKind kind = catalogue.KindOf(id).value_or(NONE);
                ++counts[kind];
                if (previous == CALL_FUNCTION && kFunctionNames.contains(kind)) AddCall(kFunctionNames.at(kind));
                previous = kind;
            }
        }
    }

    int Count(BlockKind kind) const { return counts.contains(kind) ? counts.at(kind) : 0; }

    // Counts kinds, not uses: X three times and Y once gives 2.
    int CountDifferent(std::initializer_list<BlockKind> kinds) const {
        return static_cast<int>(std::ranges::count_if(kinds, [this](BlockKind kind) { return Count(kind) > 0; }));
    }

private:
    /// A call from within the function itself adds nothing.
    void AddCall(const std::string& name) {
        // Names stay in the set while their rows are being walked, which ends recursion, also
        // indirect: if A calls B and B calls A, the inner A adds only its own call blocks. An
        // undefined function likewise adds no rows.
        if (!functions.contains(name) || !entered.insert(name).second) return;
        Add(functions.at(name));
        // Lets a later call count again: with one REPEAT in A, two calls of A give 2.
        entered.erase(name);
    }

    const StandardQuestSolution::Functions& functions;
    const BlocksManager& catalogue;
    std::map<BlockKind, int> counts;
    std::set<std::string> entered;
};

}  // namespace

StandardQuestSolution::StandardQuestSolution(int numberOfCodeLines, const MarkerProgram& program,
                                             const Functions& functions, const BlocksManager& blocksManager)
    : numberOfCodeLines(numberOfCodeLines) {
    BlockCounter blocks(functions, blocksManager);
    blocks.Add(program);

    using enum SolutionBlockType;
    blocksCount = {
        {DifferentVariables, blocks.CountDifferent({VARIABLE_X, VARIABLE_Y})},
        {DifferentFunctions, blocks.CountDifferent({FUNCTION_A, FUNCTION_B, FUNCTION_C})},
        {AnyLoops, blocks.Count(REPEAT) + blocks.Count(REPEAT_WHILE)},
        {RepeatLoop, blocks.Count(REPEAT)},
        {RepeatWhileLoop, blocks.Count(REPEAT_WHILE)},
        {IfCondition, blocks.Count(IF)},
        {ElseIfCondition, blocks.Count(ELSE_IF)},
        {ElseCondition, blocks.Count(ELSE)},
    };
}

int StandardQuestSolution::GetNumberOfBlocks(SolutionBlockType blockType) const {
    const auto found = blocksCount.find(blockType);
    return found == blocksCount.end() ? 0 : found->second;
}

}  // namespace QuestModel
