#include "language/catalogue/BlockKind.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    "NONE", "BEGIN", "END", "STEP", "PLACE", "VARIABLE", "TURN_LEFT", "TURN_RIGHT", "PICK_UP", "ACTIVATE", "JUMP",
    "DRAW", "BEHIND", "HERE", "IN_FRONT", "ON_THE_LEFT", "ON_THE_RIGHT", "FOREVER", "SWITCH_TO_RED_BEAVER",
    "SWITCH_TO_YELLOW_BEAVER", "SWITCH_TO_BLUE_BEAVER", "SWITCH_TO_VORRIN", "DEFINE_FUNCTION", "BREAK_FUNCTION",
    "END_FUNCTION", "CALL_FUNCTION", "IF", "ELSE_IF", "ELSE", "REPEAT_WHILE", "REPEAT", "BREAK", "END_IF_REPEAT",
    "EMPTY_SQUARE", "OBJECT_ACTIONABLE", "OBJECT_PICKABLE", "OBJECT_HILL", "OBJECT_MARK_CROSS", "OBJECT_MARK_SQUARE",
    "OBJECT_OBSTACLE", "PLUS", "MINUS", "EQUALS", "VARIABLE_X", "VARIABLE_Y", "FUNCTION_A", "FUNCTION_B", "FUNCTION_C",
    "DIGIT_0", "DIGIT_1", "DIGIT_2", "DIGIT_3", "DIGIT_4", "DIGIT_5", "DIGIT_6", "DIGIT_7", "DIGIT_8", "DIGIT_9",
    "BLANK",
});
// clang-format on
static_assert(kNames.size() == kBlockKindCount);

}  // namespace

std::string_view NameOf(BlockKind kind) {
    return kNames.at(static_cast<size_t>(kind));
}

BlockKind ParseBlockKind(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::invalid_argument("Unknown block \"" + std::string(name) + '"');
    return static_cast<BlockKind>(found - kNames.begin());
}
