#pragma once

#include <string_view>

/// What a block is, whichever marker is printed on it. Data files and levels use these names.
enum class BlockKind {
    NONE,
    BEGIN,
    END,
    STEP,
    PLACE,
    VARIABLE,
    TURN_LEFT,
    TURN_RIGHT,
    PICK_UP,
    ACTIVATE,
    JUMP,
    DRAW,
    BEHIND,
    HERE,
    IN_FRONT,
    ON_THE_LEFT,
    ON_THE_RIGHT,
    FOREVER,
    SWITCH_TO_RED_BEAVER,
    SWITCH_TO_YELLOW_BEAVER,
    SWITCH_TO_BLUE_BEAVER,
    SWITCH_TO_VORRIN,
    DEFINE_FUNCTION,
    BREAK_FUNCTION,
    END_FUNCTION,
    CALL_FUNCTION,
    IF,
    ELSE_IF,
    ELSE,
    REPEAT_WHILE,
    REPEAT,
    BREAK,
    END_IF_REPEAT,
    EMPTY_SQUARE,
    OBJECT_ACTIONABLE,
    OBJECT_PICKABLE,
    OBJECT_HILL,
    OBJECT_MARK_CROSS,
    OBJECT_MARK_SQUARE,
    OBJECT_OBSTACLE,
    PLUS,
    MINUS,
    EQUALS,
    VARIABLE_X,
    VARIABLE_Y,
    FUNCTION_A,
    FUNCTION_B,
    FUNCTION_C,
    DIGIT_0,
    DIGIT_1,
    DIGIT_2,
    DIGIT_3,
    DIGIT_4,
    DIGIT_5,
    DIGIT_6,
    DIGIT_7,
    DIGIT_8,
    DIGIT_9,
    BLANK,
};

inline constexpr int kBlockKindCount = static_cast<int>(BlockKind::BLANK) + 1;

/// The kind's name as it is spelled above.
std::string_view NameOf(BlockKind kind);

/// Throws std::invalid_argument when no kind has that name.
BlockKind ParseBlockKind(std::string_view name);
