#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "language/grammar/SyntaxNode.h"

namespace BlocksGrammarTranslator {

/// The operations of a compiled program. Those without a comment yield the order of the same name.
enum class Instruction {
    COMPARE,   ///< goes to jumpLine when the last answer was no
    DECREASE,  ///< counts the cell jumpLine down
    CHECK,     ///< goes to jumpLine when the counter has run out
    RESET,     ///< writes secondParameter into the cell jumpLine
    REPEAT,    ///< the head of a counted loop, followed by its DECREASE and CHECK
    FINISH,
    END,  ///< goes to jumpLine
    LEFT,
    RIGHT,
    BACKWARD,
    IS_EMPTY,
    JUMP,
    FORWARD,
    FRONT,
    BACK,
    TURN_LEFT,
    TURN_RIGHT,
    PICK,
    BEAVER_1,
    BEAVER_2,
    BEAVER_3,
    VORRIN,
    LEAVE,
    USE,
    IS_OBSTACLE,
    IS_PICKABLE,
    IS_ACTIONABLE,
    HERE,
    INFINITY_LOOP,  ///< the head of an endless loop
    BREAK,          ///< goes to jumpLine, just behind its loop
    ENVELOPE_A,
    ENVELOPE_B,
    END_FUN,   ///< returns from a function
    FUN_CALL,  ///< calls the function at jumpLine
    MOVE,      ///< one step forward or back; secondParameter is kCountedByVariable after a SET
    SET,       ///< loads the cell jumpLine from the variable whose letter is secondParameter
    UPDATE,    ///< assigns the node's value to the variable whose letter is jumpLine
    DRAW,
    CALC,  ///< loads the cell jumpLine from the node, and tells the line secondParameter the sign
    HILL,
};

/// The jumpLine of a REPEAT that the player laid, as against the one inside a step block.
inline constexpr int BLOCKS_LOOP = -2;
inline constexpr int kCountedByVariable = 1;

struct InstructionLine {
    InstructionLine(std::optional<Instruction> instruction, int first = -1, int second = -1,
                    const BlocksGrammar::SyntaxNode* expression = nullptr)
        : order(instruction), jumpLine(first), secondParameter(second) {
        if (expression) node = *expression;
    }

    std::optional<Instruction> order;  ///< nothing for a call of an unknown action
    int jumpLine;
    int secondParameter;
    int thirdParameter = 0;  ///< 1 while the count that belongs to this line is negative
    int row = -1;            ///< the row of the blocks that the line comes from, as an error's line key
    std::optional<BlocksGrammar::SyntaxNode> node;
};

using Variables = std::map<std::string, int>;

/// What the compiler hands to the interpreter.
struct CompiledProgram {
    std::vector<InstructionLine> lines;  ///< the bodies of the functions, then the main program
    int startOrderCounter = 0;           ///< the first line of the main program
    int asmCounter = 0;                  ///< how many cells of memory its counted loops need
    Variables variables;                 ///< with their declared values
};

}  // namespace BlocksGrammarTranslator
