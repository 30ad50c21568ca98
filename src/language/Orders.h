#pragma once

#include <string_view>

namespace BlocksGrammarTranslator {

/// What a running program asks of the game, one value at a time. The numbers are stored: never change them.
///
/// A direction qualifies the condition that follows it, or the LEAVE that precedes it.
/// A condition must be answered before the next order is asked for.
enum class Orders {
    FINISH = 0,
    LEFT = 1,
    RIGHT = 2,
    BACKWARD = 3,
    IS_EMPTY = 4,
    JUMP = 5,
    FORWARD = 6,
    FRONT = 7,
    BACK = 8,
    TURN_LEFT = 9,
    TURN_RIGHT = 10,
    PICK = 11,
    BEAVER_1 = 12,
    BEAVER_2 = 13,
    BEAVER_3 = 14,
    VORRIN = 15,
    LEAVE = 16,
    USE = 17,
    IS_OBSTACLE = 18,
    IS_PICKABLE = 19,
    IS_ACTIONABLE = 20,
    HILL = 21,
    HERE = 22,
    ENVELOPE_A = 23,
    ENVELOPE_B = 24,
    ERROR = 25,
    DRAW = 26,
};

/// The order's name as it is spelled above.
std::string_view NameOf(Orders order);

/// Whether the order names a tile relative to the character.
bool IsDirection(Orders order);

/// Whether the order is a question about a tile.
bool IsCondition(Orders order);

}  // namespace BlocksGrammarTranslator

using BlocksGrammarTranslator::Orders;
