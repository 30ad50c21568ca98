#include "language/grammar/BlocksGrammarParser.h"

namespace BlocksGrammar {
namespace {

using enum TokenType;

/// The words with which a row of blocks can begin.
constexpr TokenSet kRowBeginnings{Var,   Ident, CallFunction, If,    Repeat, While,    Break,       Return,
                                  Start, Stop,  End,          Elsif, Else,   FUNCTION, END_FUNCTION};

/// The words that end a body from outside it.
constexpr TokenSet kOuterEnds{Stop, END_FUNCTION, Else, Elsif, End, FUNCTION, Start};

/// Whatever stands after the end of the text is out of place itself, as a word that begins a row would be.
TokenSet ExpectationOf(TokenType expected) {
    return expected == EndOfFile ? kRowBeginnings : TokenSet{expected};
}

}  // namespace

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
        Report(found, "extraneous input " + Quoted(found) + " expecting " + name, kRowBeginnings);
        tokens.Consume();
        SyntaxNode node(tokens.Current());
        tokens.Consume();
        return node;
    }
    if (CouldGoOnWithout(follow)) {
        Report(found, "missing " + name + " at " + Quoted(found), ExpectationOf(expected));
        const std::string text = expected == TokenType::EndOfFile ? "<missing EOF>" : "<missing " + name + ">";
        return SyntaxNode(Token{expected, text, found.line, found.column});
    }
    Fail(found, "mismatched input " + Quoted(found) + " expecting " + name, ExpectationOf(expected));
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

void BlocksGrammarParser::Fail(const Token& named, const std::string& description, TokenSet expected) {
    Report(named, description, expected);
    throw RuleFailure{};
}

void BlocksGrammarParser::FailWithoutAlternative(const Token& named) {
    Fail(named, "no viable alternative at input " + Quoted(named));
}

void BlocksGrammarParser::Report(const Token& named, const std::string& description, TokenSet expected) {
    if (errorRecovery) return;
    errorRecovery = true;
    // Once the parser has had to skip or mend, a row that seems to begin out of place may only be out of step with it:
    // a correct end after a loop that was lost, or the count that a child laid a row too low. What is wrong within a
    // row, or a row cut short, is certain.
    if (syntaxErrors++ > 0 && IsOutOfStep(named, expected)) return;
    EmitErrorMessage(named, description, expected);
}

bool BlocksGrammarParser::IsOutOfStep(const Token& named, TokenSet expected) const {
    if (named.type == TokenType::EndOfFile) return true;
    const Token& before = tokens.Before(named);
    const bool beginsRow = &before == &named || before.line != named.line;
    return beginsRow && (expected.IsEmpty() || expected.Intersects(kRowBeginnings));
}

void BlocksGrammarParser::EmitErrorMessage(const Token& named, const std::string& description, TokenSet expected) {
    const std::string position = std::to_string(named.line) + ':' + std::to_string(named.column + 1);
    errorReporter.reportError("line " + position + ' ' + description, true, FaultyLine(named, expected));
}

/// Each row of blocks is a line of the text, and the fault shows at the first word that does not fit. That word is to
/// blame, unless:
/// - a body ends, by the end of the text or by a word of what holds it, before its own end: its loop, branch or
///   definition is;
/// - the word begins a line while the line before was left wanting a word that never begins one: that line is;
/// - the word comes right after a statement that ran on from an earlier line: that statement is.
/// A text that holds nothing has no row to blame.
int BlocksGrammarParser::FaultyLine(const Token& named, TokenSet expected) const {
    const bool isOuterEnd = named.type == EndOfFile || kOuterEnds.Has(named.type);
    if (expected.Intersects({End, END_FUNCTION}) && isOuterEnd && !openedLines.empty()) return openedLines.back();

    const Token& before = tokens.Before(named);
    if (&before == &named) return named.type == EndOfFile ? 0 : named.line;
    const auto [lastWord, firstLine] = lastPlainStatement;
    if (tokens.IndexOf(before) == lastWord && firstLine < before.line) return firstLine;
    if (before.line == named.line) return named.line;
    return named.type == EndOfFile || !expected.Intersects(kRowBeginnings) ? before.line : named.line;
}

}  // namespace BlocksGrammar
