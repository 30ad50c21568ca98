#pragma once

#include <ostream>

#include "language/CommandList.h"
#include "language/catalogue/BlocksManager.h"
#include "language/catalogue/ProgramFromNames.h"

namespace BlocksGrammarTranslator {

inline void PrintTo(const CodeError& error, std::ostream* out) {
    *out << error.lineKey << ": " << error.text;
}

}  // namespace BlocksGrammarTranslator

using Rows = std::vector<std::string>;

inline const BlocksManager& Pento() {
    static const BlocksManager catalogue = BlocksManager::Load("pento");
    return catalogue;
}

/// A text for each message that shows its key and what is filled in.
inline std::string TestTextOf(std::string_view key) {
    static const std::map<std::string_view, std::string> kWithPlaceholder = {
        {"ErrorInLine2", "Row {lineNumber}:"},          {"CannotFindBlock", "CannotFind {blockName}"},
        {"BreakError", "BreakError {BlockName}"},       {"UndefinedFunction", "UndefinedFunction {funName}"},
        {"NotDefinedVariable", "NotDefined {VarName}"}, {"VariableAlreadyDefined", "AlreadyDefined {VarName}"},
        {"InappriopriateBlockInLine", "Misplaced"},
    };
    return kWithPlaceholder.contains(key) ? kWithPlaceholder.at(key) : std::string(key);
}

inline BlocksGrammarTranslator::MessageTokens TestTexts() {
    BlocksGrammarTranslator::MessageTokens texts;
    for (const auto& message : BlocksGrammarTranslator::kMessageTerms) {
        texts.Add(std::string(message.key), TestTextOf(message.key));
    }
    return texts;
}

/// The language with Pento's tiles and the test texts.
class Language : public BlocksGrammarTranslator::CommandList {
public:
    Language() {
        LoadConfiguration(Pento().getJSON());
        for (const auto& message : BlocksGrammarTranslator::kMessageTerms) {
            addCommandMessageToken(std::string(message.key), TestTextOf(message.key));
        }
    }

    void Define(const std::string& name, Rows body) {
        body.insert(body.begin(), "DEFINE_FUNCTION FUNCTION_" + name);
        body.push_back("END_FUNCTION");
        addFunction(name, ProgramFromNames(Pento(), body));
    }

    bool ParseRows(const Rows& rows) {
        SetProgram(ProgramFromNames(Pento(), rows));
        return Parse();
    }

    /// Compiles the rows between a start and an end block.
    bool ParseBody(Rows body) {
        body.insert(body.begin(), "BEGIN");
        body.push_back("END");
        return ParseRows(body);
    }

    /// The names of the orders, up to an ERROR or short of the FINISH. Conditions get the answers, "y" or "n", in turn.
    std::string Run(std::string_view answers = "", int maxOrders = 100) {
        std::string names;
        for (int i = 0; i < maxOrders; ++i) {
            const Orders order = NextOrder();
            if (order == Orders::FINISH) break;
            names += (names.empty() ? "" : " ") + std::string(NameOf(order));
            if (order == Orders::ERROR) break;
            if (IsCondition(order) && !answers.empty()) {
                SetResponse(answers.front() == 'y');
                answers.remove_prefix(1);
            }
        }
        return names;
    }
};
