/*
 * Walks the syntax tree once and appends instructions to a flat list, in which control flow is
 * expressed by line indices. Jumps forward are emitted without a target and patched when the walk
 * reaches the place they lead to; jumps back carry the index of the loop's head. Variables,
 * function starts and open loops are gathered along the way, so a statement sees only what was
 * walked before it. Errors collect in one list, and a single entry is enough to withhold the
 * program.
 */
#include "language/compiler/Compiler.h"

#include "base/Text.h"
#include "language/compiler/Actions.h"
#include "language/compiler/Evaluator.h"

namespace BlocksGrammarTranslator {

using BlocksGrammar::TokenType;
using enum Instruction;

bool IsFunctionName(std::string_view name) {
    return name == "A" || name == "B" || name == "C";
}

std::optional<CompiledProgram> Compiler::Compile(const Node& root) {
    CheckIntegers(root);
    WalkChildren(root);
    if (!errors.empty()) return std::nullopt;
    // The program is moved out and the other state is not reset, so a Compiler serves for one
    // tree.
    return std::move(program);
}

/// Comes first, because the count of a step block is not evaluated until it runs.
void Compiler::CheckIntegers(const Node& node) {
    if (!errors.empty()) return;
    if (node.type == TokenType::Integer && !Text::ToInt(node.text)) FailInRowOf(node);
    for (const Node& child : node.children) CheckIntegers(child);
}

void Compiler::parseTree(const Node& node) {
    // After a failure the callers may still emit and patch lines. That does no harm: indices stay
    // valid because Emit appends regardless, and Compile drops the program.
    if (!errors.empty()) return;
    // Lines of nodes count from 1 and rows from 0. A node without a line keeps the row of the node
    // before it.
    if (const int line = node.FirstLine(); line > 0) actualParsedLine = line - 1;
    switch (node.type) {
        case TokenType::Start: program.startOrderCounter = NextLine(); break;
        case TokenType::Stop: Emit({FINISH}); break;
        case TokenType::STATEMENT_:
        case TokenType::BLOCK_STATEMENT_:
        case TokenType::ELSE: WalkChildren(node); break;
        case TokenType::CONDITION_:
        case TokenType::DIRECTION:
            for (const Node& word : node.children) Emit({returnMethodCall(word.text)});
            break;
        // Standing alone, an expression emits nothing; it is evaluated only for the errors this
        // may report.
        case TokenType::EXPRESSION: Evaluate(node); break;
        case TokenType::INITIALIZATION: Declaration(node); break;
        case TokenType::ASSIGMENT: Assignment(node); break;
        case TokenType::DEF_FUN: FunctionDefinition(node); break;
        case TokenType::CALL_DEF_FUN: FunctionCall(node.children[0]); break;
        case TokenType::RETURN: Return(); break;
        case TokenType::FUNC_CALL: Action(node); break;
        case TokenType::IF_STAT: IfStatement(node); break;
        case TokenType::REPEAT_STATEMENT_: RepeatLoop(node); break;
        case TokenType::WHILE_STATEMENT_: WhileLoop(node); break;
        case TokenType::BREAK: Break(); break;
        default: break;
    }
}

void Compiler::WalkChildren(const Node& node) {
    for (const Node& child : node.children) parseTree(child);
}

void Compiler::Declaration(const Node& node) {
    const std::string& name = node.children[0].text;
    // The value is worked out before the name is entered, so a first declaration of x cannot use x
    // itself. No instruction is emitted: the value goes straight into the program's variables.
    const int value = Evaluate(node.children[1]);
    if (!program.variables.emplace(name, value).second) {
        Fail(messageTokens.Get("VariableAlreadyDefined", "{VarName}", name));
    }
}

void Compiler::Assignment(const Node& node) {
    const Node& value = node.children[1];
    // The value is computed from the declared values, and program.variables stays as it was. The
    // line also takes the address of the expression node, so the tree must live as long as
    // anything reads it.
    Emit({UPDATE, node.children[0].text.front(), Evaluate(value), &value});
}

void Compiler::FunctionDefinition(const Node& node) {
    const Node& name = node.children[0];
    // The start is recorded before the body is walked, so a call inside the body already finds its
    // own function. A second definition of the same name fails here.
    if (!functionsBegining.emplace(name.text, NextLine()).second) return FailInRowOf(name);
    defineFunctionContext = true;
    parseTree(node.children[1]);
    Emit({END_FUN});
    defineFunctionContext = false;
}

void Compiler::FunctionCall(const Node& name) {
    if (!IsFunctionName(name.text)) return Fail(messageTokens.Get("IncorrectFuncionName"));
    if (!storedFunctions.contains(name.text)) {
        return Fail(messageTokens.Get("UndefinedFunction", "{funName}", name.text));
    }
    const auto body = functionsBegining.find(name.text);
    // A stored function must also have its definition earlier in this tree, since the call needs
    // the index of its first line.
    if (body == functionsBegining.end()) return FailInRowOf(name);
    calledFunctions.insert(name.text);
    Emit({FUN_CALL, body->second});
}

void Compiler::Return() {
    if (!defineFunctionContext) return Fail(messageTokens.Get("FunReturnError"));
    Emit({END_FUN});
}

void Compiler::Action(const Node& node) {
    const std::string& name = node.children[0].text;
    const Node* parameter = node.children.size() > 1 ? &node.children[1] : nullptr;
    if (name == "Move") return parameter ? MoveBlock(*parameter) : FailAsMisplaced();
    if (name == "Leave" && (!parameter || parameter->type != TokenType::DIRECTION)) return FailAsMisplaced();
    // The action comes first and its parameter follows as lines of its own: Use with left gives
    // USE, then LEFT.
    Emit({returnMethodCall(name)});
    if (parameter) parseTree(*parameter);
}

void Compiler::MoveBlock(const Node& count) {
    switch (count.children[0].type) {
        case TokenType::Infinity: return FailAsMisplaced();
        case TokenType::Ident: return MoveByVariable(count);
        default: return MoveByExpression(count);
    }
}

void Compiler::MoveByExpression(const Node& count) {
    const int cell = program.asmCounter++;
    const int calc = Emit({CALC, cell, -1, &count});
    const int head = BeginCounting(cell, -1);
    const int move = Emit({MOVE, 0});
    program.lines[calc].secondParameter = move;
    EndCounting(head);
    Emit({RESET, cell, 0});
}

void Compiler::MoveByVariable(const Node& count) {
    const std::string& name = count.children[0].text;
    if (count.type == TokenType::EXPRESSION && !program.variables.contains(name)) {
        return Fail(messageTokens.Get("NotDefinedVariable", "{VarName}", name) + '\n');
    }
    // The result is dropped; the call is there to report errors, such as a name other than x or y.
    Evaluate(count);
    const int cell = program.asmCounter++;
    Emit({SET, cell, name.front()});
    const int head = BeginCounting(cell, -1);
    Emit({MOVE, -1, kCountedByVariable});
    EndCounting(head);
}

/// A failed test goes on to the next branch; a branch that ran leaves the whole statement.
void Compiler::IfStatement(const Node& node) {
    std::vector<int> exits;
    const auto testedBranch = [&](const Node& branch) {
        const int test = EmitTest(branch.children[0]);
        parseTree(branch.children[1]);
        exits.push_back(Emit({END}));
        JumpHereFrom(test);
    };
    testedBranch(node);
    for (const Node& child : node.children) {
        if (child.type == TokenType::ELSIF) testedBranch(child);
        if (child.type == TokenType::ELSE) {
            parseTree(child);
            exits.push_back(Emit({END}));
        }
    }
    for (int exit : exits) JumpHereFrom(exit);
}

void Compiler::RepeatLoop(const Node& node) {
    const Node& count = node.children[0];
    const Node& body = node.children[1];
    openLoops.emplace_back();
    count.children[0].type == TokenType::Infinity ? EndlessLoop(body) : CountedLoop(count, body);
    PatchBreaks();
}

void Compiler::EndlessLoop(const Node& body) {
    const int head = Emit({INFINITY_LOOP});
    parseTree(body);
    Emit({END, head});
}

void Compiler::CountedLoop(const Node& count, const Node& body) {
    // This checks the count with the variables' declared values; zero passes.
    if (Evaluate(count) < 0) return Fail(messageTokens.Get("LoopWithMinus"));
    const int cell = program.asmCounter++;
    // NextLine is read before the line is appended, so CALC carries its own index here, whereas in
    // a step it carries that of MOVE.
    Emit({CALC, cell, NextLine(), &count});
    const int head = BeginCounting(cell, BLOCKS_LOOP);
    parseTree(body);
    EndCounting(head);
    Emit({RESET, cell, 0});
}

void Compiler::WhileLoop(const Node& node) {
    openLoops.emplace_back();
    // The head is the first line of the condition, not the COMPARE, so that each round asks the
    // question anew.
    const int head = NextLine();
    const int test = EmitTest(node.children[0]);
    parseTree(node.children[1]);
    Emit({END, head});
    JumpHereFrom(test);
    PatchBreaks();
}

void Compiler::Break() {
    if (openLoops.empty()) return Fail(messageTokens.Get("BreakError", "{BlockName}", messageTokens.Get("BreakBlock")));
    // The target is unknown until the loop is closed, so the line's index waits in the list of the
    // innermost loop.
    openLoops.back().push_back(Emit({BREAK}));
}

/// Returns the index of the new line.
int Compiler::Emit(InstructionLine line) {
    // The row is that of the node walked last, so the closing lines of a loop or branch take a row
    // from its body, not from its head.
    line.row = actualParsedLine;
    program.lines.push_back(std::move(line));
    return NextLine() - 1;
}

/// Returns the line that jumps when the answer is no.
int Compiler::EmitTest(const Node& condition) {
    parseTree(condition);
    return Emit({COMPARE});
}

/// Opens a loop that counts the cell down, and returns its head.
int Compiler::BeginCounting(int cell, int mark) {
    const int head = Emit({REPEAT, mark});
    Emit({DECREASE, cell});
    Emit({CHECK});
    return head;
}

void Compiler::EndCounting(int head) {
    // Relies on BeginCounting emitting REPEAT, DECREASE and CHECK in exactly this order; a line
    // added between them would send the patch to the wrong instruction.
    const int check = head + 2;
    Emit({END, head});
    JumpHereFrom(check);
}

void Compiler::JumpHereFrom(int line) {
    // The target is the line that will be emitted next, so this must be called before anything
    // else is appended.
    program.lines[line].jumpLine = NextLine();
}

/// Closes the innermost loop: its breaks land on the next line.
void Compiler::PatchBreaks() {
    // Must run after the loop's last line is emitted, or the breaks would land inside it.
    for (int line : openLoops.back()) JumpHereFrom(line);
    openLoops.pop_back();
}

int Compiler::Evaluate(const Node& expression) {
    return Evaluator{program.variables, messageTokens, errors, actualParsedLine}.evaluteExpression(expression);
}

}  // namespace BlocksGrammarTranslator
