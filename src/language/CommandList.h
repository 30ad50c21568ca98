#pragma once

#include <string>
#include <vector>

#include "language/MarkerProgram.h"
#include "language/Orders.h"
#include "language/compiler/Interpreter.h"
#include "language/compiler/MarkerTranslator.h"

namespace BlocksGrammarTranslator {

/// The block language as the game sees it: it keeps the program and the user functions A, B and C, compiles them, and
/// gives out their orders one by one.
///
/// Load a catalogue and add the texts of kMessageTerms; then set a program, Parse it, and ask for orders until FINISH
/// or ERROR, answering each condition before the next request.
class CommandList {
public:
    CommandList() = default;
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;

    /// Takes the blocks JSON of a catalogue.
    void LoadConfiguration(const std::string& json) { translator.LoadConfiguration(json); }

    /// Throws std::invalid_argument when the token has a text already.
    void addCommandMessageToken(const std::string& token, const std::string& message) {
        messageTokens.Add(token, message);
    }
    void clearCommandMessageTokens() { messageTokens.Clear(); }

    /// Stores a whole definition, from its opening row to its closing one. A function can only call itself and those
    /// that were first stored before it. Any name but A, B and C is refused with an error.
    bool addFunction(const std::string& name, MarkerProgram rows);
    void removeFunction(const std::string& name);
    bool isFunctionDefined(const std::string& name) const;
    /// Throws std::out_of_range unless the function is defined.
    const MarkerProgram& getFunction(const std::string& name) const;
    /// In the order in which they are compiled, and their rows counted.
    std::vector<std::string> FunctionNames() const;

    void SetProgram(MarkerProgram rows);

    /// Compiles the stored functions and the program. After a failure ErrorMessage tells why, and nothing is left to
    /// run.
    bool Parse();

    /// The rows of the program, and once each those of the functions that it or another function calls.
    int NumberOfLine() const { return numberOfLine; }

    Orders NextOrder() { return interpreter.NextOrder(); }
    /// Answers the condition that was the last order.
    void SetResponse(bool answer) { interpreter.SetResponse(answer); }
    /// The rows of the calls through which the run came to where it is, the first call first.
    std::vector<int> CallRows() const { return interpreter.CallRows(); }
    int LastOrderRow() const { return interpreter.LastOrderRow(); }
    /// Rewinds the program, and forgets the errors of its last run.
    void Restart();

    /// The errors of the last compile and of its run. Before the first compile it holds one empty error.
    ErrorList ErrorMessage{CodeError{}};

private:
    struct Function {
        std::string name;
        MarkerProgram rows;
    };

    MarkerProgram WholeProgram() const;
    std::optional<CompiledProgram> Compile();

    MarkerProgram program;
    std::vector<Function> definedFunctions;
    int numberOfLine = 0;
    MessageTokens messageTokens;
    MarkerTranslator translator{messageTokens};
    Interpreter interpreter{messageTokens, ErrorMessage};
};

}  // namespace BlocksGrammarTranslator
