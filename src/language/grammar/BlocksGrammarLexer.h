#pragma once

#include <string_view>

#include "language/grammar/Token.h"

namespace BlocksGrammar {

/// Cuts a program text into tokens, always taking the longest match. What starts no token is dropped in silence.
class BlocksGrammarLexer {
public:
    /// The text must outlive the lexer.
    explicit BlocksGrammarLexer(std::string_view text) : rest(text) {}

    /// The next token, white space included; at the end of the text, EndOfFile on every call.
    Token NextToken();

private:
    Token Take(TokenType type, size_t length);
    void Advance(size_t length);

    std::string_view rest;
    int line = 1;
    int column = 0;
};

}  // namespace BlocksGrammar
