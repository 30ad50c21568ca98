#pragma once

#include "language/compiler/Instruction.h"
#include "language/compiler/Messages.h"

namespace BlocksGrammarTranslator {

/// The language counts in 32 bits and wraps around.
constexpr int Wrapped(long long value) {
    return static_cast<int>(value);
}

/// Works out sums of numbers and of the variables x and y, while compiling and while running.
struct Evaluator {
    /// A faulty part adds its error and counts as 0.
    int evaluteExpression(const BlocksGrammar::SyntaxNode& node) const;
    int ValueOfVariable(const std::string& name) const;

    const Variables& variables;
    const MessageTokens& messageTokens;
    ErrorList& errors;
    int lineKey;
};

}  // namespace BlocksGrammarTranslator
