/*
 * Computes the value of an expression tree by recursion, reading variables from the map it was
 * given. A fault is added to the shared error list and counts as 0, so evaluation goes on and one
 * expression can report several errors.
 */
#include "language/compiler/Evaluator.h"

#include "base/Text.h"

namespace BlocksGrammarTranslator {

int Evaluator::evaluteExpression(const BlocksGrammar::SyntaxNode& node) const {
    using enum BlocksGrammar::TokenType;
    switch (node.type) {
        case Integer: return Text::ToInt(node.text).value_or(0);
        case Ident: return ValueOfVariable(node.text);
        case EXPRESSION:
        case PLUS: return evaluteExpression(node.children[0]);
        // Working in long long keeps the step itself from overflowing: negating -2147483648 gives
        // 2147483648, which an int cannot hold, before Wrapped brings it back to int.
        case NEGATIVE: return Wrapped(0LL - evaluteExpression(node.children[0]));
        case PLUS_:
        case MINUS_: {
            const long long left = evaluteExpression(node.children[0]);
            const long long right = evaluteExpression(node.children[1]);
            return Wrapped(node.type == PLUS_ ? left + right : left - right);
        }
        default: errors.push_back(messageTokens.MisplacedBlock(lineKey)); return 0;
    }
}

int Evaluator::ValueOfVariable(const std::string& name) const {
    // The name is checked first, so a name such as z is reported as incorrect and not as
    // undefined.
    if (name != "x" && name != "y") {
        errors.push_back({lineKey, messageTokens.Get("IncorrectVarName")});
        return 0;
    }
    if (const auto found = variables.find(name); found != variables.end()) return found->second;
    errors.push_back({lineKey, messageTokens.Get("NotDefinedVariable", "{VarName}", name)});
    return 0;
}

}  // namespace BlocksGrammarTranslator
