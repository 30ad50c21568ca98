/*
 * Parses by recursive descent, with a method for each grammar rule, and builds the syntax tree on
 * the way back up. program starts WholeText, which takes the functions, Start, the statements and
 * Stop in that order, and the rules below it choose their way by the current token, or by the one
 * after it where a name could begin several things. Call and Match are told what can follow.
 * Expressions pass through a method for each strength of operator, from expression down to term,
 * so that stronger operators end up deeper in the tree.
 */
#include "language/grammar/BlocksGrammarParser.h"

namespace BlocksGrammar {
namespace {

using enum TokenType;
using Parser = BlocksGrammarParser;

// What a rule can begin with.
constexpr TokenSet kStatementStarts{Var, Ident, CallFunction, If, Repeat, While, Break, Return};
constexpr TokenSet kDirections{Front, Back, Left, Right, Here};
constexpr TokenSet kObjects{IsObstacle, Hill, EnvelopeA, EnvelopeB, IsPickable, IsActionable, IsEmpty};
// The signs belong here because a term can carry its own, as in -3.
constexpr TokenSet kTermStarts{Ident, Integer, MINUS_, PLUS_};
constexpr TokenSet kExpressionStarts = kTermStarts | TokenSet{Infinity};
constexpr TokenSet kParameterStarts = kExpressionStarts | kDirections | TokenSet{CallFunction};

// The operators, from the weakest to the strongest.
constexpr TokenSet kLogicalOperators{AND, OR};
constexpr TokenSet kComparisons{Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual};
constexpr TokenSet kSigns{PLUS_, MINUS_};
constexpr TokenSet kProductOperators{MULTIPLICATION_, DIVIDE_};
// Lets parameter recognise a name that begins a longer expression.
constexpr TokenSet kOperators = kLogicalOperators | kComparisons | kSigns | kProductOperators;

// What can follow a place in a rule. They decide where the parse resumes after an error.
constexpr TokenSet kLastInRule{EndOfRule};
constexpr TokenSet kAfterDefinition{FUNCTION, Start};
constexpr TokenSet kInMainProgram = kStatementStarts | TokenSet{Stop};
constexpr TokenSet kAfterStop{};
constexpr TokenSet kInFunctionBody = kStatementStarts | TokenSet{END_FUNCTION};
constexpr TokenSet kInLoopBody = kStatementStarts | TokenSet{End};
// The tokens that close a branch belong to the rule around it, so the end of the rule stands in
// for them.
constexpr TokenSet kInBranchBody = kStatementStarts | kLastInRule;
constexpr TokenSet kAfterBranch{Elsif, Else, End};
constexpr TokenSet kAfterElseBranch{End};
constexpr TokenSet kAfterHeader{Do};
constexpr TokenSet kAfterVariableName{Assign};
// Close is among them because the parameter can be left out.
constexpr TokenSet kAfterOpen = kParameterStarts | TokenSet{Close};
constexpr TokenSet kAfterParameter{Close};

}  // namespace

SyntaxNode Parser::program() {
    try {
        return WholeText();
    } catch (const RuleFailure&) {
        // Both exceptions lead to an empty node, so the half-built tree is dropped and not
        // returned.
        return {};
    } catch (const NestedTooDeeply&) {
        EmitErrorMessage(tokens.Current(), "nested too deeply at input " + Quoted(tokens.Current()), {});
        return {};
    }
}

// defineFunc* Start statement* Stop EOF
SyntaxNode Parser::WholeText() {
    SyntaxNode root;
    while (At(FUNCTION)) root.children.push_back(Call(&Parser::defineFunc, kAfterDefinition));
    root.children.push_back(Match(Start, kInMainProgram));
    while (At(kStatementStarts)) root.children.push_back(Call(&Parser::statement, kInMainProgram));
    root.children.push_back(Match(Stop, kAfterStop));
    // Nothing may come after Stop. The end of the text is matched but gets no node in the tree.
    Match(EndOfFile, kLastInRule);
    return root;
}

// 'function' Ident statement* 'endFunction'
SyntaxNode Parser::defineFunc() {
    const Opened definition(*this);
    Take();
    SyntaxNode name = Match(Ident, kInFunctionBody);
    SyntaxNode body = Statements(kInFunctionBody);
    Match(END_FUNCTION, kLastInRule);
    // The children are the name, the body and an END_FUN made here; the endFunction token itself
    // does not enter the tree.
    return SyntaxNode(DEF_FUN, std::move(name), std::move(body), SyntaxNode(END_FUN));
}

// assigment | functionCall | ifStatemnt | repeatStatement | whileStatement | 'break' | 'return'
SyntaxNode Parser::statement() {
    // The three compound statements are returned as they are, while all other statements get a
    // STATEMENT_ node around them.
    if (At(If)) return Call(&Parser::ifStatemnt, kLastInRule);
    if (At(Repeat)) return Call(&Parser::repeatStatement, kLastInRule);
    if (At(While)) return Call(&Parser::whileStatement, kLastInRule);
    if (At({Break, Return})) {
        const SyntaxNode word = Take();
        SyntaxNode exit(word.type == Break ? BREAK : RETURN);
        // The new node is made from a type alone, so the line of the word has to be copied over.
        exit.line = word.line;
        return SyntaxNode(STATEMENT_, std::move(exit));
    }

    const TokenType second = tokens.Following().type;
    // A name can begin a call or an assignment, and only the token after it tells which. In "x 3"
    // the failure is therefore placed at the 3, not at the x.
    if (At(Ident) && second != Open && second != Assign) FailWithoutAlternative(tokens.Following());
    const bool assigns = At(Var) || (At(Ident) && second == Assign);
    // Read before the rule runs, since afterwards the current token lies behind the statement.
    const int firstLine = tokens.Current().line;
    SyntaxNode plain(STATEMENT_, Call(assigns ? &Parser::assigment : &Parser::functionCall, kLastInRule));
    lastPlainStatement = {tokens.Index() - 1, firstLine};
    return plain;
}

// 'var'? Ident '=' expression
SyntaxNode Parser::assigment() {
    const bool declares = At(Var);
    if (declares) Take();
    SyntaxNode name = Match(Ident, kAfterVariableName);
    Match(Assign, kExpressionStarts);
    SyntaxNode value(EXPRESSION, Call(&Parser::expression, kLastInRule));
    // Only the node type remembers "var": both "var x = 3" and "x = 3" have the name and the value
    // as children.
    return SyntaxNode(declares ? INITIALIZATION : ASSIGMENT, std::move(name), std::move(value));
}

// Ident '(' parameter? ')' | 'CallFunction' Ident
SyntaxNode Parser::functionCall() {
    // Taken without a check, because statement and parameter come here only at an Ident or
    // CallFunction.
    SyntaxNode first = Take();
    if (first.type == CallFunction) return SyntaxNode(CALL_DEF_FUN, Match(Ident, kLastInRule));

    SyntaxNode call(FUNC_CALL, std::move(first));
    Match(Open, kAfterOpen);
    if (At(kParameterStarts)) call.children.push_back(Call(&Parser::parameter, kAfterParameter));
    Match(Close, kLastInRule);
    return call;
}

// expression | functionCall | direction
SyntaxNode Parser::parameter() {
    if (At(kDirections)) return SyntaxNode(DIRECTION, Call(&Parser::direction, kLastInRule));

    const TokenType second = tokens.Following().type;
    if (At(CallFunction) || (At(Ident) && second == Open)) return Call(&Parser::functionCall, kLastInRule);
    // A lone name has to be followed by the closing bracket or an operator: F(x) and F(x + 1)
    // pass, while F(x y) fails at y.
    if (At(Ident) && second != Close && !kOperators.Has(second)) FailWithoutAlternative(tokens.Following());
    return SyntaxNode(EXPRESSION, Call(&Parser::expression, kLastInRule));
}

// 'if' condition 'do' ifPart elsif* elsePart? 'end'
SyntaxNode Parser::ifStatemnt() {
    const Opened branch(*this);
    Take();
    SyntaxNode node(IF_STAT, Call(&Parser::condition, kAfterHeader));
    Match(Do, kStatementStarts);
    // The children are the condition and this block, then the ELSIF nodes in their order, and at
    // last the ELSE node if there is one.
    node.children.push_back(Call(&Parser::ifPart, kAfterBranch));
    while (At(Elsif)) node.children.push_back(Call(&Parser::elsif, kAfterBranch));
    if (At(Else)) node.children.push_back(Call(&Parser::elsePart, kAfterElseBranch));
    Match(End, kLastInRule);
    return node;
}

// statement+
SyntaxNode Parser::ifPart() {
    // A branch needs at least one statement, unlike the body of a loop or function, for which
    // Statements accepts none.
    if (!At(kStatementStarts)) {
        Fail(tokens.Current(), "required (...)+ loop did not match anything at input " + Quoted(tokens.Current()),
             kStatementStarts);
    }
    return Statements(kInBranchBody);
}

// 'elsif' condition 'do' statement+
SyntaxNode Parser::elsif() {
    Take();
    SyntaxNode test = Call(&Parser::condition, kAfterHeader);
    Match(Do, kStatementStarts);
    return SyntaxNode(ELSIF, std::move(test), ifPart());
}

// 'else' statement+
SyntaxNode Parser::elsePart() {
    Take();
    return SyntaxNode(ELSE, ifPart());
}

// 'repeat' expression 'do' statement* 'end'
SyntaxNode Parser::repeatStatement() {
    const Opened loop(*this);
    Take();
    SyntaxNode count(EXPRESSION, Call(&Parser::expression, kAfterHeader));
    return SyntaxNode(REPEAT_STATEMENT_, std::move(count), LoopBody());
}

// 'while' condition 'do' statement* 'end'
SyntaxNode Parser::whileStatement() {
    const Opened loop(*this);
    Take();
    SyntaxNode test = Call(&Parser::condition, kAfterHeader);
    return SyntaxNode(WHILE_STATEMENT_, std::move(test), LoopBody());
}

// direction object
SyntaxNode Parser::condition() {
    // Parsed in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated and the direction has to be read before the object.
    SyntaxNode where = Call(&Parser::direction, kObjects);
    return SyntaxNode(CONDITION_, std::move(where), Call(&Parser::object, kLastInRule));
}

SyntaxNode Parser::direction() {
    return MatchOneOf(kDirections);
}

SyntaxNode Parser::object() {
    return MatchOneOf(kObjects);
}

// relation (('and' | 'or') relation)* | 'infinity'
SyntaxNode Parser::expression() {
    // Infinity is a whole expression by itself, so an operator behind it is not taken here.
    if (At(Infinity)) return Take();
    if (!At(kTermStarts)) FailWithoutAlternative(tokens.Current());
    return OperatorChain(&Parser::relation, kLogicalOperators);
}

SyntaxNode Parser::relation() {
    // Comparisons chain like sums: "1 < 2 < 3" becomes a comparison of "1 < 2" with 3.
    return OperatorChain(&Parser::add, kComparisons);
}

SyntaxNode Parser::add() {
    return OperatorChain(&Parser::mult, kSigns);
}

SyntaxNode Parser::mult() {
    return OperatorChain(&Parser::term, kProductOperators);
}

// Ident | Integer | '-' term | '+' term
SyntaxNode Parser::term() {
    if (At({Ident, Integer})) return Take();
    if (!At(kSigns)) FailWithoutAlternative(tokens.Current());
    // Looks past the sign before taking it, so that the failure names the token that should have
    // been a term.
    if (!kTermStarts.Has(tokens.Following().type)) FailWithoutAlternative(tokens.Following());
    const TokenType sign = Take().type == MINUS_ ? NEGATIVE : PLUS;
    // A sign binds more strongly than a product: "-2 * 3" multiplies NEGATIVE 2 by 3. Signs can
    // also pile up, each adding one level of recursion.
    return SyntaxNode(sign, Call(&Parser::term, kLastInRule));
}

// statement*
SyntaxNode Parser::Statements(TokenSet follow) {
    // The block exists even without statements, so the nodes that hold a body keep the same shape.
    SyntaxNode block(BLOCK_STATEMENT_);
    while (At(kStatementStarts)) block.children.push_back(Call(&Parser::statement, follow));
    return block;
}

// 'do' statement* 'end'
SyntaxNode Parser::LoopBody() {
    Match(Do, kInLoopBody);
    SyntaxNode body = Statements(kInLoopBody);
    Match(End, kLastInRule);
    return body;
}

// operand (operator operand)*, nested to the left
SyntaxNode Parser::OperatorChain(Rule operand, TokenSet operators) {
    const TokenSet afterOperand = operators | kLastInRule;
    SyntaxNode tree = Call(operand, afterOperand);
    for (size_t length = 1; At(operators); ++length) {
        // Each operator pushes the tree so far one level down although the parse itself does not
        // recurse deeper, so the length of the chain is checked as a depth.
        CheckNesting(length);
        SyntaxNode parent = Take();
        // The tree so far becomes the left child: "8 - 3 - 2" first gives 8 - 3, then that minus
        // 2, which is 3. Nesting to the right would give 8 - 1, which is 7.
        parent.children.push_back(std::move(tree));
        parent.children.push_back(Call(operand, afterOperand));
        tree = std::move(parent);
    }
    return tree;
}

}  // namespace BlocksGrammar
