#pragma once

#include <set>

#include "language/compiler/Instruction.h"
#include "language/compiler/Messages.h"

namespace BlocksGrammarTranslator {

bool IsFunctionName(std::string_view name);

/// Turns one sound syntax tree into instructions. It stops at the first statement that is at fault.
class Compiler {
public:
    /// Only the functions that are stored can be called.
    Compiler(const MessageTokens& texts, const std::vector<std::string>& stored)
        : messageTokens(texts), storedFunctions(stored.begin(), stored.end()) {}

    /// Nothing when there are errors.
    std::optional<CompiledProgram> Compile(const BlocksGrammar::SyntaxNode& root);

    ErrorList errors;
    std::set<std::string> calledFunctions;

private:
    using Node = BlocksGrammar::SyntaxNode;

    void CheckIntegers(const Node& node);
    void parseTree(const Node& node);
    void WalkChildren(const Node& node);

    void Declaration(const Node& node);
    void Assignment(const Node& node);
    void FunctionDefinition(const Node& node);
    void FunctionCall(const Node& name);
    void Return();
    void Action(const Node& node);
    void MoveBlock(const Node& count);
    void MoveByExpression(const Node& count);
    void MoveByVariable(const Node& count);
    void IfStatement(const Node& node);
    void RepeatLoop(const Node& node);
    void EndlessLoop(const Node& body);
    void CountedLoop(const Node& count, const Node& body);
    void WhileLoop(const Node& node);
    void Break();

    int Emit(InstructionLine line);
    int EmitTest(const Node& condition);
    int BeginCounting(int cell, int mark);
    void EndCounting(int head);
    void JumpHereFrom(int line);
    void PatchBreaks();
    int NextLine() const { return static_cast<int>(program.lines.size()); }
    int Evaluate(const Node& expression);
    void Fail(std::string text) { errors.push_back({actualParsedLine, std::move(text)}); }
    void FailAsMisplaced() { errors.push_back(messageTokens.MisplacedBlock(actualParsedLine)); }
    void FailInRowOf(const Node& word) { errors.push_back(messageTokens.ErrorInRow(word.line)); }

    const MessageTokens& messageTokens;
    std::set<std::string> storedFunctions;
    CompiledProgram program;
    std::map<std::string, int> functionsBegining;
    std::vector<std::vector<int>> openLoops;  ///< for each loop around the statement, the BREAK lines that leave it
    bool defineFunctionContext = false;
    int actualParsedLine = 0;  ///< the line key of errors: the row that is being compiled
};

}  // namespace BlocksGrammarTranslator
