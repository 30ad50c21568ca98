#pragma once

#include <optional>

#include "language/CommandList.h"
#include "shell/framework/Singleton.h"

class BlocksManager;

/// The game's one door to the block language. It outlives every scene, so that a compiled program can be replayed and
/// the user functions go along from level to level.
class Translator : public Corvel::Singleton<Translator> {
public:
    /// Compiles `Program`. An exception from the compiler is passed on with the ids of the program and its functions.
    bool Parse();
    std::optional<Orders> NextOrder() { return commandList.NextOrder(); }
    void SetResponse(bool value) { commandList.SetResponse(value); }
    /// Rewinds the compiled program, which then runs by itself when the next load has finished.
    void RestartProgram();

    /// Stores it in place of an earlier one, and ahead of the functions that call it, as the compiler needs.
    void addFunction(const std::string& name, MarkerProgram rows);
    void removeFunction(const std::string& name) { commandList.removeFunction(name); }
    bool isFunctionDefined(const std::string& name) const { return commandList.isFunctionDefined(name); }
    const MarkerProgram& getFunction(const std::string& name) const { return commandList.getFunction(name); }
    std::vector<std::string> FunctionNames() const { return commandList.FunctionNames(); }

    int getNumberOfLine() const { return commandList.NumberOfLine(); }
    std::string getMessageError() const;
    /// The row at which the last compile or run went wrong, from 0 within `Program`, or within the function of that
    /// name: that of its first error, or else that of the last order, which the board may have refused. A run that
    /// went wrong within a function is shown in the program at the call that led there.
    std::optional<int> FaultyRow(const std::string& function = "") const;
    const BlocksGrammarTranslator::ErrorList& getMessageErrors() const { return commandList.ErrorMessage; }

    /// The program to compile next; none in a level that has just been entered.
    std::optional<MarkerProgram> Program;
    const BlocksManager* blocksManager = nullptr;

private:
    void OnAwake() override;
    void OnStart() override;

    void AddCommandListMessageTokens();
    void ActiveSceneChanged(const std::string& previous, const std::string& next);
    void Replay();
    void Reset();
    std::string DescribeCode() const;
    void PutCalleesFirst();
    bool Calls(const std::string& caller, const std::string& callee) const;

    BlocksGrammarTranslator::CommandList commandList;
    bool programRestarted = false;
};
