/*
 * Splits the text from the front: NextToken measures a run of white space or of word characters,
 * and tries the signs only when both are empty. A whole word is taken before TypeOfWord decides
 * between keyword, number and name. Take and Advance keep the rest of the text and the position in
 * step, and every character passes through Advance, dropped ones included.
 */
#include "language/grammar/BlocksGrammarLexer.h"

#include <algorithm>

namespace BlocksGrammar {
namespace {

using enum TokenType;

struct Literal {
    std::string_view text;
    TokenType type;
};

// clang-format off
constexpr Literal kKeywords[] = {
    {"Start", Start}, {"Stop", Stop}, {"var", Var}, {"and", AND}, {"or", OR}, {"infinity", Infinity},
    {"if", If}, {"elsif", Elsif}, {"else", Else}, {"repeat", Repeat}, {"while", While}, {"do", Do}, {"end", End},
    {"break", Break},
    {"function", FUNCTION}, {"endFunction", END_FUNCTION}, {"CallFunction", CallFunction}, {"return", Return},
    {"front", Front}, {"back", Back}, {"left", Left}, {"right", Right}, {"here", Here},
    {"IsObstacle", IsObstacle}, {"Hill", Hill}, {"EnvelopeA", EnvelopeA}, {"EnvelopeB", EnvelopeB},
    {"isPickable", IsPickable}, {"isActionable", IsActionable}, {"isEmpty", IsEmpty},
};

/// The first match wins, so the long signs stand first.
constexpr Literal kSigns[] = {
    {"!=", NotEqual}, {"<=", LessOrEqual}, {">=", GreaterOrEqual}, {"==", Equal},
    {"<", Less}, {">", Greater}, {"=", Assign}, {"(", Open}, {")", Close},
    {"+", PLUS_}, {"-", MINUS_}, {"*", MULTIPLICATION_}, {"/", DIVIDE_},
};
// clang-format on

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWordCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Gives 0 when the first character does not belong, which NextToken reads as "no such token here".
size_t LengthOfRun(std::string_view text, bool (*belongs)(char)) {
    return static_cast<size_t>(std::ranges::find_if_not(text, belongs) - text.begin());
}

// Compares the whole word, so "end" is a keyword but "ending" is an Ident. "12" is an Integer,
// while "12a" is an Ident.
TokenType TypeOfWord(std::string_view word) {
    const auto keyword = std::ranges::find(kKeywords, word, &Literal::text);
    if (keyword != std::end(kKeywords)) return keyword->type;
    return std::ranges::all_of(word, IsDigit) ? Integer : Ident;
}

}  // namespace

Token BlocksGrammarLexer::NextToken() {
    // Goes round again only after dropping characters, at least one each time, so the loop comes
    // to an end.
    while (!rest.empty()) {
        if (const size_t length = LengthOfRun(rest, IsSpace)) return Take(WS, length);
        if (const size_t length = LengthOfRun(rest, IsWordCharacter)) {
            return Take(TypeOfWord(rest.substr(0, length)), length);
        }
        for (const Literal& sign : kSigns) {
            if (rest.starts_with(sign.text)) return Take(sign.type, sign.text.size());
        }
        // A "!" can only begin "!=", so it takes the character that disappointed it along.
        Advance(rest.front() == '!' && rest.size() > 1 ? 2 : 1);
    }
    return {EndOfFile, "<EOF>", line, column};
}

Token BlocksGrammarLexer::Take(TokenType type, size_t length) {
    // Built before Advance moves on, so the token carries the position of its first character.
    Token token{type, std::string(rest.substr(0, length)), line, column};
    Advance(length);
    return token;
}

void BlocksGrammarLexer::Advance(size_t length) {
    for (char c : rest.substr(0, length)) {
        if (c == '\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    rest.remove_prefix(length);
}

}  // namespace BlocksGrammar
