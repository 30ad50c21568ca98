/*
 * Tests lexer and parser on plain text, without compiling. Parsed runs both over a text and keeps
 * the tree and the error messages, and Drawn writes a tree as one line, so that expected trees can
 * be given as strings. The cases cover how characters split into tokens, the shape of the tree for
 * each statement, the wording and place of syntax errors, and the limit on nesting.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "language/grammar/BlocksGrammarParser.h"

using namespace BlocksGrammar;

namespace {

// Acts as the error reporter of its own parse. The parse stands in the constructor body because
// the parser calls reportError while it works, and by then errors has been constructed.
struct Parsed : BlocksGrammarParser::IErrorReporter {
    explicit Parsed(std::string_view text) {
        tree = BlocksGrammarParser(TokenStream(BlocksGrammarLexer(text)), *this).program();
    }
    // The row and the flag are ignored: the message already holds line and column.
    void reportError(const std::string& error, bool, int) override { errors.push_back(error); }

    std::vector<std::string> errors;
    SyntaxNode tree;
};

std::string Drawn(const SyntaxNode& node) {
    std::vector<std::string> children;
    for (const SyntaxNode& child : node.children) children.push_back(Drawn(child));
    // A leaf is its text alone, other nodes add their children in brackets: Move(3) becomes
    // FUNC_CALL(Move EXPRESSION(3)). The root has no text, so its drawing starts with the bracket.
    return children.empty() ? node.text : node.text + '(' + Text::Join(children, " ") + ')';
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST(Lexer, TakesTheLongestMatchAndDropsWhatStartsNoToken) {
    // The longest match beats a keyword, so repeat10 is an Ident, and so is 12a although it starts
    // with digits. A minus sign is a token apart from its number. Neither <> nor => is an
    // operator, so they fall into two tokens each. A character that starts no token vanishes
    // without ending the text, and x!y gives one Ident, not two.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"repeat 10\tdo repeat10", "'repeat' Integer 'do' Ident"},
        {"end endFunction endFunc elsif elseif", "'end' END_FUNCTION Ident 'elsif' Ident"},
        {"left Left IsObstacle isObstacle", "Left Ident IsObstacle Ident"},
        {"12a -3 007", "Ident MINUS_ Integer Integer"},
        {"<=>= ==!=<> =>//", "'<=' '>=' '==' '!=' '<' '>' '=' '>' DIVIDE_ DIVIDE_"},
        {"x_y \xc5\xbc", "Ident Ident"},
        {"x!y !", "Ident"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> types;
        // The end marker stops the loop and is not recorded, so an empty text gives an empty list.
        for (TokenStream tokens{BlocksGrammarLexer(text)}; tokens.Current().type != TokenType::EndOfFile;
             tokens.Consume()) {
            types.emplace_back(NameOf(tokens.Current().type));
        }
        EXPECT_EQ(Text::Join(types, " "), expected) << text;
    }
}

TEST(Parser, BuildsTheTreeOfEachStatement) {
    // Operators of one level group from the left: 1 - 2 - 3 * 4 is (1 - 2) - (3 * 4). The words
    // and and or share such a level, so "a or b and c < 1 + d" takes the or first, while the
    // comparison binds tighter than both.
    const std::pair<std::string, const char*> cases[] = {
        {"Move(3)", "STATEMENT_(FUNC_CALL(Move EXPRESSION(3)))"},
        {"Leave(left)", "STATEMENT_(FUNC_CALL(Leave DIRECTION(left)))"},
        {"Leave(Pick())", "STATEMENT_(FUNC_CALL(Leave FUNC_CALL(Pick)))"},
        {"CallFunction A break return", "STATEMENT_(CALL_DEF_FUN(A)) STATEMENT_(BREAK) STATEMENT_(RETURN)"},
        {"var x = - + y", "STATEMENT_(INITIALIZATION(x EXPRESSION(NEGATIVE(PLUS(y)))))"},
        {"x = 1 - 2 - 3 * 4", "STATEMENT_(ASSIGMENT(x EXPRESSION(-(-(1 2) *(3 4)))))"},
        {"x = a or b and c < 1 + d", "STATEMENT_(ASSIGMENT(x EXPRESSION(and(or(a b) <(c +(1 d))))))"},
        {"repeat infinity do end", "REPEAT_STATEMENT_(EXPRESSION(infinity) BLOCK_STATEMENT_)"},
        {"while here Hill do end", "WHILE_STATEMENT_(CONDITION_(here Hill) BLOCK_STATEMENT_)"},
        {"if front Hill do break elsif left isEmpty do return else break end",
         "IF_STAT(CONDITION_(front Hill) BLOCK_STATEMENT_(STATEMENT_(BREAK)) "
         "ELSIF(CONDITION_(left isEmpty) BLOCK_STATEMENT_(STATEMENT_(RETURN))) "
         "ELSE(BLOCK_STATEMENT_(STATEMENT_(BREAK))))"},
    };
    for (const auto& [text, expected] : cases) {
        // The parser looks at form only: break and return are accepted here outside a loop or a
        // function, and finding them misplaced is left to the compiler.
        const Parsed parsed("function A endFunction Start " + text + " Stop");
        EXPECT_TRUE(parsed.errors.empty()) << text;
        EXPECT_EQ(Drawn(parsed.tree), Text::Format("(DEF_FUN(A BLOCK_STATEMENT_ END_FUN) Start {0} Stop)", expected));
    }
}

TEST(Parser, ReportsEachFaultOnceAndGoesOn) {
    // Lines and columns count from 1, and the end of the text after a final line break is column 1
    // of the next line. A carriage return takes up a column but starts no line, so in the text
    // with "\n\r x 1" the 1 is at 2:5. The last case has three separate faults, and the parser
    // must recover after each to find the next without blaming sound text between them.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {"line 1:1 mismatched input '<EOF>' expecting Start"}},
        {"Start\nPick()\n", {"line 3:1 mismatched input '<EOF>' expecting Stop"}},
        {"Pick()\nStop\n", {"line 1:1 missing Start at 'Pick'"}},
        {"Start\nStop\nStop\n", {"line 3:1 extraneous input 'Stop' expecting EndOfFile"}},
        {"Start\nStop\nPick()\n", {"line 3:1 missing EndOfFile at 'Pick'"}},
        {"Start\nrepeat 2 do\nPick()\nStop\n", {"line 4:1 missing 'end' at 'Stop'"}},
        {"Start\nrepeat 2 do\nPick()\n", {"line 4:1 mismatched input '<EOF>' expecting 'end'"}},
        {"Start\nx y\nPick()\nStop\n", {"line 2:3 no viable alternative at input 'y'"}},
        {"Start\nMove(x 1)\nStop\n", {"line 2:8 no viable alternative at input '1'"}},
        {"Start\nx =\nStop\n", {"line 3:1 no viable alternative at input 'Stop'"}},
        {"Start!\n\r x 1 Stop", {"line 2:5 no viable alternative at input '1'"}},
        {"Start\nif here Hill do\nend\nStop\n",
         {"line 3:1 required (...)+ loop did not match anything at input 'end'"}},
        {"function A\nPick()\nStart\nStop\n", {"line 3:1 missing END_FUNCTION at 'Start'"}},
        {"Start\nwhile Hill do\nMove(1\nend\nvar = 2\nStop\n",
         {"line 2:7 mismatched input 'Hill' expecting set ", "line 4:1 missing ')' at 'end'",
          "line 5:5 missing Ident at '='"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Parsed(text).errors, expected) << text;
}

TEST(Parser, RefusesAbsurdNesting) {
    for (const char* level : {"repeat 1 do ", "if here Hill do ", "Leave(", "-", "1+"}) {
        // Levels that start with a letter are statements, the signs need an assignment in front to
        // be an expression.
        const std::string start = std::isalpha(level[0]) ? "Start " : "Start x = ";
        // Without a limit, a parser that calls itself for each level could run out of stack at
        // this depth. The 20,000 levels are not closed either, but the one message about the depth
        // must be the only one.
        const Parsed parsed(start + Repeated(level, 20'000) + "1 Stop");
        ASSERT_EQ(parsed.errors.size(), 1u) << level;
        EXPECT_TRUE(Text::Contains(parsed.errors[0], "nested too deeply")) << parsed.errors[0];
    }
    // The limit must leave room for real programs: 50 nested and closed branches still parse.
    EXPECT_TRUE(
        Parsed("Start " + Repeated("if here Hill do ", 50) + "break " + Repeated("end ", 50) + "Stop").errors.empty());
}

}  // namespace
