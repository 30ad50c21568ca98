/*
 * Turns a token type into the name that syntax messages show and that made-up tree nodes carry as
 * text. The type's numeric value is the index into one table, so the names must stand in the order
 * of the enum's values: Do is 62, and entry 62 is "'do'". The assertion checks the table's length
 * but not its order.
 */
#include "language/grammar/Token.h"

#include <array>

namespace BlocksGrammar {
namespace {

// clang-format off
constexpr auto tokenNames = std::to_array<std::string_view>({
    "<invalid>", "<EOR>", "<DOWN>", "<UP>", "AND", "ASSIGMENT", "BLOCK_STATEMENT_", "BREAK", "Back", "Break",
    "CALL_DEF_FUN", "CONDITION_", "CallFunction", "DEF_FUN", "DIRECTION", "DIVIDE_", "ELSE", "ELSIF", "END_FUN",
    "END_FUNCTION", "EXPRESSION", "EnvelopeA", "EnvelopeB", "FUNCTION", "FUNC_CALL", "Front", "Here", "Hill", "IF_STAT",
    "INITIALIZATION", "Ident", "Infinity", "Integer", "IsActionable", "IsEmpty", "IsObstacle", "IsPickable", "Left",
    "MINUS_", "MULTIPLICATION_", "NEGATIVE", "OR", "PLUS", "PLUS_", "REPEAT_STATEMENT_", "RETURN", "Return", "Right",
    "STATEMENT_", "Start", "Stop", "WHILE_STATEMENT_", "WS", "'!='", "'('", "')'", "'<'", "'<='", "'='", "'=='", "'>'",
    "'>='", "'do'", "'else'", "'elsif'", "'end'", "'if'", "'repeat'", "'var'", "'while'",
});
// clang-format on
static_assert(tokenNames.size() == static_cast<size_t>(TokenType::While) + 1);

}  // namespace

std::string_view NameOf(TokenType type) {
    // EndOfFile is -1 and so has no place in the table. A value past the table's end makes at()
    // throw std::out_of_range.
    return type == TokenType::EndOfFile ? "EndOfFile" : tokenNames.at(static_cast<size_t>(type));
}

}  // namespace BlocksGrammar
