#pragma once

#include <vector>

#include "language/grammar/BlocksGrammarLexer.h"

namespace BlocksGrammar {

/// The tokens that the parser sees: all but the white space. It never moves past the end of the text.
class TokenStream {
public:
    explicit TokenStream(BlocksGrammarLexer lexer) {
        do {
            Token token = lexer.NextToken();
            if (token.type != TokenType::WS) tokens.push_back(std::move(token));
        } while (tokens.empty() || tokens.back().type != TokenType::EndOfFile);
    }

    const Token& Current() const { return tokens[index]; }
    const Token& Following() const { return tokens[FollowingIndex()]; }
    size_t Index() const { return index; }
    void Consume() { index = FollowingIndex(); }
    /// The place of one of the stream's own tokens.
    size_t IndexOf(const Token& token) const { return static_cast<size_t>(&token - tokens.data()); }
    /// The token before one of the stream's own, or that token itself when it is the first.
    const Token& Before(const Token& token) const { return tokens[std::max<size_t>(IndexOf(token), 1) - 1]; }

private:
    size_t FollowingIndex() const { return index + 1 < tokens.size() ? index + 1 : index; }

    std::vector<Token> tokens;
    size_t index = 0;
};

}  // namespace BlocksGrammar
