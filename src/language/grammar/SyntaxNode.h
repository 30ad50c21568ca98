#pragma once

#include <string>
#include <vector>

#include "language/grammar/Token.h"

namespace BlocksGrammar {

/// A node of the syntax tree with all that hangs below it.
struct SyntaxNode {
    SyntaxNode() = default;

    /// A word of the text.
    explicit SyntaxNode(const Token& token) : type(token.type), text(token.text), line(token.line) {}

    /// A node that the parser makes up; its text is the name of its type.
    template <class... Children>
    explicit SyntaxNode(TokenType madeUp, Children... below) : type(madeUp), text(NameOf(madeUp)) {
        children.reserve(sizeof...(below));
        (children.push_back(std::move(below)), ...);
    }

    /// The line of its first word; 0 when it holds none.
    int FirstLine() const { return line > 0 || children.empty() ? line : children.front().FirstLine(); }

    TokenType type = TokenType::Invalid;
    std::string text;
    int line = 0;  ///< where a word stands in the text, from 1
    std::vector<SyntaxNode> children;
};

}  // namespace BlocksGrammar
