#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BlocksGrammarTranslator {

/// A message for the player, and where it belongs.
struct CodeError {
    static constexpr int kNoRow = -1;

    /// The row, from 0, counted over the stored functions and then the main program; or kNoRow.
    int lineKey = kNoRow;
    std::string text;

    bool operator==(const CodeError&) const = default;
};

using ErrorList = std::vector<CodeError>;

struct MessageTerm {
    std::string_view key;
    std::string_view term;
};

/// Every message that the language can give, with the term that holds its text.
inline constexpr MessageTerm kMessageTerms[] = {
    {"RecursionError", "CommandList/RecursionError"},
    {"FunReturnError", "CommandList/FunReturnError"},
    {"IncorrectFuncionName", "CommandList/IncorrectFuncionName"},
    {"UndefinedFunction", "CommandList/UndefinedFunction"},
    {"CannotHasParameter", "CommandList/CannotHasParameter"},
    {"ErrorInLine", "CommandList/ErrorInLine"},
    {"ErrorInLine2", "CommandList/ErrorInLine2"},
    {"MissingBlockInFun", "CommandList/MissingBlockInFun"},
    {"StartBlock", "Blocks/Title/Start"},
    {"StopBlock", "Blocks/Title/End"},
    {"BreakBlock", "Blocks/Title/Break"},
    {"CannotFindBlock", "CommandList/CannotFindBlock"},
    {"LoopWithMinus", "CommandList/LoopWithMinusError"},
    {"BreakError", "CommandList/BreakError"},
    {"IncorrectVarName", "CommandList/IncorrectVariableName"},
    {"InappriopriateBlockInLine", "CommandList/InappriopriateBlockInLine"},
    {"NotDefinedVariable", "CommandList/VariableIsNotDefined"},
    {"VariableAlreadyDefined", "CommandList/VariableAlreadyDefined"},
    {"EndlessLoop", "CommandList/EndlessLoopError"},
};

/// The texts of the messages in the player's language, by their keys.
class MessageTokens {
public:
    /// Throws std::invalid_argument when the key has a text already.
    void Add(const std::string& key, const std::string& text);
    void Clear() { texts.clear(); }

    /// A key without a text is logged as an error, and stands in for its text.
    std::string Get(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view placeholder, std::string_view value) const;

    /// Where each stored function and then the main program begin among the compiled rows, from 0, in order. A
    /// message names a row as the player sees it: counted within its function, or within the program.
    void SetFirstRows(std::vector<int> rows) { firstRows = std::move(rows); }

    /// The error that only names its row, which is counted from 1 here, over all the compiled rows.
    CodeError ErrorInRow(int row) const;
    /// The error for a block that cannot stand where it stands.
    CodeError MisplacedBlock(int lineKey) const;

private:
    int ShownRow(int lineKey) const;

    std::map<std::string, std::string, std::less<>> texts;
    std::vector<int> firstRows;
};

}  // namespace BlocksGrammarTranslator
