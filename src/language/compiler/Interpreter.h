#pragma once

#include "language/Orders.h"
#include "language/compiler/Instruction.h"
#include "language/compiler/Messages.h"

namespace BlocksGrammarTranslator {

/// A call of a user function in progress. What the function changes is undone when it returns.
struct MemoryFrame {
    int returnLine = 0;
    Variables variables;
    std::vector<int> asmMemory;
};

/// Runs a compiled program just far enough to give one order, and waits there for the next request.
class Interpreter {
public:
    /// After this many passes without an order the program is taken to be stuck.
    static constexpr int MAX_ORDER_LOOP_ITERATION = 10'000;
    /// A run fails when it has entered a call from within that same call this many times.
    static constexpr int maxRecursionIteration = 5;

    /// Errors of a run are added to the given list.
    Interpreter(const MessageTokens& texts, ErrorList& errorList) : messageTokens(texts), errors(errorList) {}

    void Load(CompiledProgram compiled);
    void Restart();
    Orders NextOrder();
    void SetResponse(bool answer) { conditionState = answer; }
    /// The rows of the calls that are under way, the first call first.
    std::vector<int> CallRows() const;
    /// The row of the blocks that gave the last order, while the run has given one.
    int LastOrderRow() const { return lastOrderRow; }

private:
    std::optional<Orders> RunPass();
    bool Calculate();
    std::optional<Orders> CallFunction();
    void ReturnFromFunction();
    bool IsCountNegative() const;
    void CountDown();
    void LoadCounterFromVariable();
    Orders Step();
    void Assign();
    Orders Fail(std::string_view messageKey);
    int CurrentRow() const;

    bool At(Instruction instruction) const { return program.lines[orderCounter].order == instruction; }
    /// The current line; the position moves past it.
    const InstructionLine& Fetch() { return program.lines[orderCounter++]; }
    int Evaluate(const InstructionLine& line);

    const MessageTokens& messageTokens;
    ErrorList& errors;
    CompiledProgram program;

    int orderCounter = 0;
    bool conditionState = true;  ///< a question that nobody answered counts as yes
    bool moveForward = true;     ///< the sign of the variable that counts the steps
    std::vector<int> asmMemory;
    Variables variables;
    std::vector<MemoryFrame> frames;
    int counterRecursionIteration = 0;
    int lastOrderRow = CodeError::kNoRow;
};

}  // namespace BlocksGrammarTranslator
