#pragma once

#include "language/compiler/Messages.h"
#include "language/grammar/BlocksGrammarParser.h"

namespace BlocksGrammarTranslator {

/// Collects the errors of translating and parsing, worded for the player.
class CodeErrorReporter : public BlocksGrammar::BlocksGrammarParser::IErrorReporter {
public:
    explicit CodeErrorReporter(const MessageTokens& texts) : messageTokens(texts) {}

    void reportError(const std::string& error, bool useNormal, int faultyLine) override;
    /// The line is counted from 1.
    void reportError(int line, const std::string& error) { data.push_back({line - 1, error}); }

    bool isError() const { return !data.empty(); }
    const ErrorList& getErrors() const { return data; }
    void clear() { data.clear(); }

private:
    const MessageTokens& messageTokens;
    ErrorList data;
};

}  // namespace BlocksGrammarTranslator
