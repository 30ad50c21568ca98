#include "language/CommandList.h"

#include <algorithm>
#include <stdexcept>

#include "language/compiler/Compiler.h"

namespace BlocksGrammarTranslator {

bool CommandList::addFunction(const std::string& name, MarkerProgram rows) {
    if (!IsFunctionName(name)) {
        ErrorMessage.push_back({CodeError::kNoRow, messageTokens.Get("IncorrectFuncionName")});
        return false;
    }
    const auto stored = std::ranges::find(definedFunctions, name, &Function::name);
    if (stored == definedFunctions.end()) {
        definedFunctions.push_back({name, std::move(rows)});
    } else {
        stored->rows = std::move(rows);
    }
    return true;
}

void CommandList::removeFunction(const std::string& name) {
    std::erase_if(definedFunctions, [&](const Function& function) { return function.name == name; });
}

bool CommandList::isFunctionDefined(const std::string& name) const {
    return std::ranges::find(definedFunctions, name, &Function::name) != definedFunctions.end();
}

const MarkerProgram& CommandList::getFunction(const std::string& name) const {
    const auto stored = std::ranges::find(definedFunctions, name, &Function::name);
    if (stored == definedFunctions.end()) throw std::out_of_range("The function " + name + " is not defined");
    return stored->rows;
}

std::vector<std::string> CommandList::FunctionNames() const {
    std::vector<std::string> names;
    for (const Function& function : definedFunctions) names.push_back(function.name);
    return names;
}

void CommandList::SetProgram(MarkerProgram rows) {
    program = std::move(rows);
    numberOfLine = static_cast<int>(program.size());
}

bool CommandList::Parse() {
    std::optional<CompiledProgram> compiled = Compile();
    const bool succeeded = compiled.has_value();
    interpreter.Load(std::move(compiled).value_or(CompiledProgram{}));
    return succeeded;
}

void CommandList::Restart() {
    ErrorMessage.clear();
    interpreter.Restart();
}

MarkerProgram CommandList::WholeProgram() const {
    MarkerProgram whole;
    for (const Function& function : definedFunctions) std::ranges::copy(function.rows, std::back_inserter(whole));
    std::ranges::copy(program, std::back_inserter(whole));
    return whole;
}

std::optional<CompiledProgram> CommandList::Compile() {
    numberOfLine = static_cast<int>(program.size());
    std::vector<int> firstRows{0};
    for (const Function& function : definedFunctions)
        firstRows.push_back(firstRows.back() + static_cast<int>(function.rows.size()));
    messageTokens.SetFirstRows(std::move(firstRows));
    const BlocksGrammar::SyntaxNode tree = translator.translate(WholeProgram());
    if (translator.ErrorReporter.isError()) {
        ErrorMessage = translator.ErrorReporter.getErrors();
        return std::nullopt;
    }

    Compiler compiler(messageTokens, FunctionNames());
    std::optional<CompiledProgram> compiled = compiler.Compile(tree);

    ErrorMessage = std::move(compiler.errors);
    for (const std::string& name : compiler.calledFunctions) numberOfLine += static_cast<int>(getFunction(name).size());
    return compiled;
}

}  // namespace BlocksGrammarTranslator
