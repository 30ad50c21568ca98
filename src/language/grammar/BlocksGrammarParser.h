#pragma once

#include <optional>
#include <string>
#include <vector>

#include "language/grammar/SyntaxNode.h"
#include "language/grammar/TokenSet.h"
#include "language/grammar/TokenStream.h"

namespace BlocksGrammar {

/// Builds the syntax tree of one program by recursive descent. A syntax error is reported, repaired or skipped, and
/// the parse goes on to the end of the text; the tree is only worth reading when nothing was reported.
class BlocksGrammarParser {
public:
    class IErrorReporter {
    public:
        virtual ~IErrorReporter() = default;

        /// With useNormal, the error begins with its position: "line 3:1 ...". The faulty line, from 1, is the one
        /// that holds what is at fault, which may come before the position.
        virtual void reportError(const std::string& error, bool useNormal, int faultyLine) = 0;
    };

    /// How deep rules and operators may nest. It bounds every recursion over the tree.
    static constexpr size_t kMaxNesting = 256;

    BlocksGrammarParser(TokenStream stream, IErrorReporter& reporter)
        : tokens(std::move(stream)), errorReporter(reporter) {}

    /// Parses the whole text. The root lists the function definitions, Start, the statements and Stop.
    SyntaxNode program();

private:
    using Rule = SyntaxNode (BlocksGrammarParser::*)();

    /// Thrown to abandon the rule in progress, after its error has been reported.
    struct RuleFailure {};
    /// Thrown to abandon the whole parse.
    struct NestedTooDeeply {};

    // The grammar, in BlocksGrammarParser.cpp.
    SyntaxNode WholeText();
    SyntaxNode defineFunc();
    SyntaxNode statement();
    SyntaxNode assigment();
    SyntaxNode functionCall();
    SyntaxNode parameter();
    SyntaxNode ifStatemnt();
    SyntaxNode ifPart();
    SyntaxNode elsif();
    SyntaxNode elsePart();
    SyntaxNode repeatStatement();
    SyntaxNode whileStatement();
    SyntaxNode condition();
    SyntaxNode direction();
    SyntaxNode object();
    SyntaxNode expression();
    SyntaxNode relation();
    SyntaxNode add();
    SyntaxNode mult();
    SyntaxNode term();
    SyntaxNode Statements(TokenSet follow);
    SyntaxNode LoopBody();
    SyntaxNode OperatorChain(Rule operand, TokenSet operators);

    // Matching and recovery, in ParserRecovery.cpp. A follow set holds what may come next in the same rule.
    bool At(TokenType type) const { return tokens.Current().type == type; }
    bool At(TokenSet types) const { return types.Has(tokens.Current().type); }
    SyntaxNode Call(Rule rule, TokenSet follow);
    SyntaxNode Take();
    SyntaxNode Match(TokenType expected, TokenSet follow);
    SyntaxNode MatchOneOf(TokenSet expected);
    bool CouldGoOnWithout(TokenSet follow) const;
    void Resynchronise();
    void CheckNesting(size_t operators) const;
    /// `expected`: what would have fitted in place of the named word; nothing for a part of a row.
    [[noreturn]] void Fail(const Token& named, const std::string& description, TokenSet expected = {});
    [[noreturn]] void FailWithoutAlternative(const Token& named);
    void Report(const Token& named, const std::string& description, TokenSet expected);
    bool IsOutOfStep(const Token& named, TokenSet expected) const;
    void EmitErrorMessage(const Token& named, const std::string& description, TokenSet expected);
    int FaultyLine(const Token& named, TokenSet expected) const;
    static std::string Quoted(const Token& token) { return '\'' + token.text + '\''; }

    TokenStream tokens;
    IErrorReporter& errorReporter;
    bool errorRecovery = false;  ///< no token has matched since the last error, so further errors are its echoes
    int syntaxErrors = 0;
    std::optional<size_t> lastErrorIndex;
    std::vector<TokenSet> following;  ///< the follow set of each rule call in progress

    /// Keeps the line of a loop, a branch or a definition, while its body is parsed.
    struct Opened {
        explicit Opened(BlocksGrammarParser& parser) : lines(parser.openedLines) {
            lines.push_back(parser.tokens.Current().line);
        }
        ~Opened() { lines.pop_back(); }
        std::vector<int>& lines;
    };
    std::vector<int> openedLines;
    /// The last word of the last statement without a body, and the line where that statement began.
    std::pair<size_t, int> lastPlainStatement{SIZE_MAX, 0};
};

}  // namespace BlocksGrammar
