#pragma once

#include <string>
#include <string_view>

namespace BlocksGrammar {

/// The types of tokens and of syntax tree nodes. Syntax messages show their names.
// clang-format off
enum class TokenType {
    EndOfFile = -1,
    Invalid = 0,    ///< also the root of a program, and a rule that failed
    EndOfRule = 1,  ///< only in follow sets

    // Words and signs of the text.
    AND = 4, Back = 8, Break = 9, CallFunction = 12, DIVIDE_ = 15, END_FUNCTION = 19, EnvelopeA = 21, EnvelopeB = 22,
    FUNCTION = 23, Front = 25, Here = 26, Hill = 27, Ident = 30, Infinity = 31, Integer = 32, IsActionable = 33,
    IsEmpty = 34, IsObstacle = 35, IsPickable = 36, Left = 37, MINUS_ = 38, MULTIPLICATION_ = 39, OR = 41, PLUS_ = 43,
    Return = 46, Right = 47, Start = 49, Stop = 50, WS = 52,
    NotEqual = 53, Open, Close, Less, LessOrEqual, Assign, Equal, Greater, GreaterOrEqual,
    Do = 62, Else, Elsif, End, If, Repeat, Var, While,

    // Nodes that only the parser makes.
    ASSIGMENT = 5, BLOCK_STATEMENT_ = 6, BREAK = 7, CALL_DEF_FUN = 10, CONDITION_ = 11, DEF_FUN = 13, DIRECTION = 14,
    ELSE = 16, ELSIF = 17, END_FUN = 18, EXPRESSION = 20, FUNC_CALL = 24, IF_STAT = 28, INITIALIZATION = 29,
    NEGATIVE = 40, PLUS = 42, REPEAT_STATEMENT_ = 44, RETURN = 45, STATEMENT_ = 48, WHILE_STATEMENT_ = 51,
};
// clang-format on

std::string_view NameOf(TokenType type);

/// A word or sign of the program text.
struct Token {
    TokenType type = TokenType::Invalid;
    std::string text;
    int line = 1;    ///< from 1
    int column = 0;  ///< from 0
};

}  // namespace BlocksGrammar
