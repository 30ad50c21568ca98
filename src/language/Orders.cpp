#include "language/Orders.h"

#include <algorithm>
#include <array>

namespace BlocksGrammarTranslator {
namespace {

using enum Orders;

constexpr auto kNames = std::to_array<std::string_view>({
    "FINISH",      "LEFT",        "RIGHT",         "BACKWARD", "IS_EMPTY", "JUMP",       "FORWARD",    "FRONT", "BACK",
    "TURN_LEFT",   "TURN_RIGHT",  "PICK",          "BEAVER_1", "BEAVER_2", "BEAVER_3",   "VORRIN",     "LEAVE", "USE",
    "IS_OBSTACLE", "IS_PICKABLE", "IS_ACTIONABLE", "HILL",     "HERE",     "ENVELOPE_A", "ENVELOPE_B", "ERROR", "DRAW",
});
static_assert(kNames.size() == static_cast<size_t>(DRAW) + 1);

constexpr std::array kDirections = {FRONT, RIGHT, BACK, LEFT, HERE};
constexpr std::array kConditions = {IS_EMPTY, IS_OBSTACLE, IS_PICKABLE, IS_ACTIONABLE, HILL, ENVELOPE_A, ENVELOPE_B};

}  // namespace

std::string_view NameOf(Orders order) {
    return kNames.at(static_cast<size_t>(order));
}

bool IsDirection(Orders order) {
    return std::ranges::find(kDirections, order) != kDirections.end();
}

bool IsCondition(Orders order) {
    return std::ranges::find(kConditions, order) != kConditions.end();
}

}  // namespace BlocksGrammarTranslator
