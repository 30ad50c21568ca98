#include "language/compiler/Interpreter.h"

#include <algorithm>

#include "language/compiler/Actions.h"
#include "language/compiler/Evaluator.h"

namespace BlocksGrammarTranslator {
namespace {

using enum Instruction;

/// The smallest integer stays as it is, and still counts down the right number of times, by wrapping.
int Magnitude(int value) {
    return value < 0 ? Wrapped(0LL - value) : value;
}

std::string VariableName(int letter) {
    return std::string(1, static_cast<char>(letter));
}

}  // namespace

void Interpreter::Load(CompiledProgram compiled) {
    program = std::move(compiled);
    Restart();
}

void Interpreter::Restart() {
    orderCounter = program.startOrderCounter;
    conditionState = true;
    asmMemory.assign(program.asmCounter, 0);
    variables = program.variables;
    frames.clear();
    counterRecursionIteration = 0;
    lastOrderRow = CodeError::kNoRow;
}

Orders Interpreter::NextOrder() {
    // Every program ends in FINISH, so only a finished run or an empty list can be out of lines.
    if (orderCounter >= std::ssize(program.lines)) return Orders::FINISH;
    for (int pass = 0; pass < MAX_ORDER_LOOP_ITERATION; ++pass) {
        if (const std::optional<Orders> order = RunPass()) return *order;
    }
    return Fail("EndlessLoop");
}

/// Each step looks at the line that the steps before it have left, so one pass takes a loop round once.
std::optional<Orders> Interpreter::RunPass() {
    if (At(END) || At(BREAK)) orderCounter = program.lines[orderCounter].jumpLine;
    if (At(COMPARE)) orderCounter = conditionState ? orderCounter + 1 : program.lines[orderCounter].jumpLine;
    // A count that cannot be worked out ends the run: going on with another would show a program that is not there.
    if (At(CALC) && !Calculate()) return Orders::ERROR;
    if (At(FUN_CALL)) return CallFunction();
    if (At(END_FUN)) {
        ReturnFromFunction();
        return std::nullopt;
    }
    if (At(INFINITY_LOOP)) {
        ++orderCounter;
        return std::nullopt;
    }
    if (At(REPEAT)) {
        if (IsCountNegative()) return Fail("LoopWithMinus");
        CountDown();
    }
    if (At(SET)) LoadCounterFromVariable();
    if (At(RESET)) {
        const InstructionLine& reset = Fetch();
        asmMemory[reset.jumpLine] = reset.secondParameter;
    }
    if (At(MOVE)) return Step();
    if (At(UPDATE)) Assign();

    const std::optional<Instruction> instruction = program.lines[orderCounter].order;
    const std::optional<Orders> order = instruction ? getOrder(*instruction) : std::nullopt;
    if (order) lastOrderRow = Fetch().row;
    return order;
}

bool Interpreter::Calculate() {
    errors.clear();
    const int count = Evaluate(program.lines[orderCounter]);
    if (!errors.empty()) return false;
    const InstructionLine& calc = Fetch();
    asmMemory[calc.jumpLine] = Magnitude(count);
    program.lines[calc.secondParameter].thirdParameter = count < 0 ? 1 : 0;
    return true;
}

std::optional<Orders> Interpreter::CallFunction() {
    const int returnLine = orderCounter + 1;
    const bool reentered = std::ranges::find(frames, returnLine, &MemoryFrame::returnLine) != frames.end();
    if (reentered && ++counterRecursionIteration >= maxRecursionIteration) return Fail("RecursionError");
    frames.push_back({returnLine, variables, asmMemory});
    orderCounter = program.lines[orderCounter].jumpLine;
    return std::nullopt;
}

void Interpreter::ReturnFromFunction() {
    MemoryFrame& frame = frames.back();
    orderCounter = frame.returnLine;
    variables = std::move(frame.variables);
    asmMemory = std::move(frame.asmMemory);
    frames.pop_back();
}

/// Steps can be taken backwards, but a repeat cannot be. Its CALC stands just before it.
bool Interpreter::IsCountNegative() const {
    return program.lines[orderCounter].jumpLine == BLOCKS_LOOP && program.lines[orderCounter - 1].thirdParameter == 1;
}

/// Runs a REPEAT together with its DECREASE and its CHECK.
void Interpreter::CountDown() {
    ++orderCounter;
    int& counter = asmMemory[Fetch().jumpLine];
    counter = Wrapped(counter - 1LL);
    const int exit = Fetch().jumpLine;
    if (counter < 0) orderCounter = exit;
}

void Interpreter::LoadCounterFromVariable() {
    const InstructionLine& set = Fetch();
    const int count = variables[VariableName(set.secondParameter)];
    asmMemory[set.jumpLine] = Magnitude(count);
    moveForward = count >= 0;
}

Orders Interpreter::Step() {
    const InstructionLine& move = Fetch();
    lastOrderRow = move.row;
    const bool forward = move.secondParameter == kCountedByVariable ? moveForward : move.thirdParameter == 0;
    return forward ? Orders::FORWARD : Orders::BACKWARD;
}

void Interpreter::Assign() {
    const InstructionLine& update = Fetch();
    const int value = Evaluate(update);
    variables[VariableName(update.jumpLine)] = value;
}

Orders Interpreter::Fail(std::string_view messageKey) {
    errors.push_back({CurrentRow(), messageTokens.Get(messageKey)});
    return Orders::ERROR;
}

int Interpreter::CurrentRow() const {
    return orderCounter < std::ssize(program.lines) ? program.lines[orderCounter].row : CodeError::kNoRow;
}

std::vector<int> Interpreter::CallRows() const {
    std::vector<int> rows;
    for (const MemoryFrame& frame : frames) rows.push_back(program.lines[frame.returnLine - 1].row);
    return rows;
}

int Interpreter::Evaluate(const InstructionLine& line) {
    return Evaluator{variables, messageTokens, errors, line.row}.evaluteExpression(*line.node);
}

}  // namespace BlocksGrammarTranslator
