#include "language/grammar/BlocksGrammarParser.h"

namespace BlocksGrammar {

/// A rule that fails leaves an invalid node, and its caller goes on as if it had succeeded.
SyntaxNode BlocksGrammarParser::Call(Rule rule, TokenSet follow) {
    CheckNesting(0);
    following.push_back(follow);
    SyntaxNode result;
    try {
        result = (this->*rule)();
    } catch (const RuleFailure&) {
        Resynchronise();
    }
    following.pop_back();
    return result;
}

/// Matches the current token, which the caller has already looked at.
SyntaxNode BlocksGrammarParser::Take() {
    SyntaxNode node(tokens.Current());
    tokens.Consume();
    errorRecovery = false;
    return node;
}

/// Mends a single token too many or too few; anything worse fails the rule.
SyntaxNode BlocksGrammarParser::Match(TokenType expected, TokenSet follow) {
    if (At(expected)) return Take();

    const Token& found = tokens.Current();
    const std::string name(NameOf(expected));
    if (tokens.Following().type == expected) {
        Report(found, "extraneous input " + Quoted(found) + " expecting " + name);
        tokens.Consume();
        SyntaxNode node(tokens.Current());
        tokens.Consume();
        return node;
    }
    if (CouldGoOnWithout(follow)) {
        Report(found, "missing " + name + " at " + Quoted(found));
        const std::string text = expected == TokenType::EndOfFile ? "<missing EOF>" : "<missing " + name + ">";
        return SyntaxNode(Token{expected, text, found.line, found.column});
    }
    Fail(found, "mismatched input " + Quoted(found) + " expecting " + name);
}

SyntaxNode BlocksGrammarParser::MatchOneOf(TokenSet expected) {
    if (!At(expected)) Fail(tokens.Current(), "mismatched input " + Quoted(tokens.Current()) + " expecting set ");
    return Take();
}

/// Whether the current token would be in its place had the expected one, with this follow set, stood before it.
bool BlocksGrammarParser::CouldGoOnWithout(TokenSet follow) const {
    if (following.empty() && follow.Has(TokenType::EndOfRule)) return true;
    for (auto outer = following.rbegin(); !At(follow); follow = *outer++) {
        if (!follow.Has(TokenType::EndOfRule) || outer == following.rend()) return false;
    }
    return true;
}

/// Skips to a token with which one of the rules in progress can go on.
void BlocksGrammarParser::Resynchronise() {
    // Failing twice on the same token would go on for ever.
    if (lastErrorIndex == tokens.Index()) tokens.Consume();
    lastErrorIndex = tokens.Index();

    TokenSet resumable;
    for (TokenSet follow : following) resumable = resumable | follow;
    while (!At(resumable) && !At(TokenType::EndOfFile)) tokens.Consume();
}

void BlocksGrammarParser::CheckNesting(size_t operators) const {
    if (following.size() + operators >= kMaxNesting) throw NestedTooDeeply{};
}

void BlocksGrammarParser::Fail(const Token& named, const std::string& description) {
    Report(named, description);
    throw RuleFailure{};
}

void BlocksGrammarParser::FailWithoutAlternative(const Token& named) {
    Fail(named, "no viable alternative at input " + Quoted(named));
}

void BlocksGrammarParser::Report(const Token& named, const std::string& description) {
    if (errorRecovery) return;
    errorRecovery = true;
    EmitErrorMessage(named, description);
}

void BlocksGrammarParser::EmitErrorMessage(const Token& named, const std::string& description) {
    const std::string position = std::to_string(named.line) + ':' + std::to_string(named.column + 1);
    errorReporter.reportError("line " + position + ' ' + description, true);
}

}  // namespace BlocksGrammar
