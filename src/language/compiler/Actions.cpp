/*
 * Translates between the words of a program, the compiler's instructions and the orders by
 * searching one constant table from three sides. A row added to the table therefore serves all
 * three lookups at once. Each search takes the first match, so a word, instruction or order that
 * appeared twice would hide its later row.
 */
#include "language/compiler/Actions.h"

#include <algorithm>

namespace BlocksGrammarTranslator {
namespace {

struct Action {
    std::string_view word;
    Instruction instruction;
    Orders order;
};

constexpr Action kActions[] = {
    {"forward", Instruction::FORWARD, Orders::FORWARD},
    {"backward", Instruction::BACKWARD, Orders::BACKWARD},
    {"jump", Instruction::JUMP, Orders::JUMP},
    {"TurnLeft", Instruction::TURN_LEFT, Orders::TURN_LEFT},
    {"TurnRight", Instruction::TURN_RIGHT, Orders::TURN_RIGHT},
    {"Pick", Instruction::PICK, Orders::PICK},
    {"Leave", Instruction::LEAVE, Orders::LEAVE},
    {"Use", Instruction::USE, Orders::USE},
    {"Draw", Instruction::DRAW, Orders::DRAW},
    {"Vorrin", Instruction::VORRIN, Orders::VORRIN},
    {"Beaver1", Instruction::BEAVER_1, Orders::BEAVER_1},
    {"Beaver2", Instruction::BEAVER_2, Orders::BEAVER_2},
    {"Beaver3", Instruction::BEAVER_3, Orders::BEAVER_3},
    {"front", Instruction::FRONT, Orders::FRONT},
    {"back", Instruction::BACK, Orders::BACK},
    {"left", Instruction::LEFT, Orders::LEFT},
    {"right", Instruction::RIGHT, Orders::RIGHT},
    {"here", Instruction::HERE, Orders::HERE},
    {"isEmpty", Instruction::IS_EMPTY, Orders::IS_EMPTY},
    {"IsObstacle", Instruction::IS_OBSTACLE, Orders::IS_OBSTACLE},
    {"isPickable", Instruction::IS_PICKABLE, Orders::IS_PICKABLE},
    {"isActionable", Instruction::IS_ACTIONABLE, Orders::IS_ACTIONABLE},
    {"Hill", Instruction::HILL, Orders::HILL},
    {"EnvelopeA", Instruction::ENVELOPE_A, Orders::ENVELOPE_A},
    {"EnvelopeB", Instruction::ENVELOPE_B, Orders::ENVELOPE_B},
};

}  // namespace

// The match is exact, case included: "TurnLeft" is found and "turnLeft" is not.
std::optional<Instruction> returnMethodCall(std::string_view word) {
    const auto found = std::ranges::find(kActions, word, &Action::word);
    return found == std::end(kActions) ? std::nullopt : std::optional(found->instruction);
}

std::optional<Orders> getOrder(Instruction instruction) {
    // FINISH has an order but no word, so it is answered here and not by the table, where it would
    // need a word that returnMethodCall would then accept.
    if (instruction == Instruction::FINISH) return Orders::FINISH;
    const auto found = std::ranges::find(kActions, instruction, &Action::instruction);
    return found == std::end(kActions) ? std::nullopt : std::optional(found->order);
}

// The view points at a string literal in the table, so it stays valid for the whole run. FINISH
// yields nothing.
std::optional<std::string_view> getWord(Orders order) {
    const auto found = std::ranges::find(kActions, order, &Action::order);
    return found == std::end(kActions) ? std::nullopt : std::optional(found->word);
}

}  // namespace BlocksGrammarTranslator
