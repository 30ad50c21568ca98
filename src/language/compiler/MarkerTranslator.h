#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "language/MarkerProgram.h"
#include "language/compiler/CodeErrorReporter.h"

namespace BlocksGrammarTranslator {

/// Writes rows of marker ids as program text, one line per row, and has the text parsed.
class MarkerTranslator {
public:
    explicit MarkerTranslator(const MessageTokens& texts) : ErrorReporter(texts), messageTokens(texts) {}

    /// Takes the blocks JSON of a catalogue.
    void LoadConfiguration(const std::string& JSONString);

    /// The program's syntax tree, which is sound unless ErrorReporter holds an error.
    BlocksGrammar::SyntaxNode translate(const MarkerProgram& program);

    /// The program's text; nothing when a row could not be read at all.
    std::optional<std::string> parseToCode(const MarkerProgram& program);

    /// The errors of the last translation.
    CodeErrorReporter ErrorReporter;

private:
    /// A member of the blocks JSON.
    struct Entry {
        std::string text;
        std::string type;
        std::optional<bool> parameter;
        bool reverseParameter = false;
    };
    using Row = std::span<const Entry* const>;

    std::optional<std::vector<const Entry*>> LookUp(const MarkerRow& ids) const;
    void AddRow(Row row);
    void addMethod(Row row, const Entry& call, bool unchecked = false);
    void AddParameters(Row row, bool unchecked);
    void addLoop(Row row);
    void addVariable(Row row);
    void AddWord(const Entry& entry, bool spaced);
    void ReportRow(std::string_view reason = {});

    const MessageTokens& messageTokens;
    std::unordered_map<int, Entry> JSONData;
    std::string code;
    int lineCounter = 1;
};

}  // namespace BlocksGrammarTranslator
