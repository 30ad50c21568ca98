/*
 * Writes rows of marker ids as program text, then has that text cut into tokens and parsed. LookUp
 * finds the blocks of a row, AddRow lets the first function, loop or variable block choose the
 * form of the row, and the add methods append to code. Each row ends in a newline, even one that
 * fails, so lineCounter keeps step with the lines that the lexer counts. A catalogue has to be
 * loaded first, because an id without an entry makes its row unreadable, and then nothing is
 * parsed.
 */
#include "language/compiler/MarkerTranslator.h"

#include "base/Json.h"

namespace BlocksGrammarTranslator {
namespace {

constexpr const char* MARKER_TYPE = "Type";
constexpr const char* PARAMETER_TYPE = "Parameter";
constexpr const char* REVERSE_PARAMETER = "ReverseParameter";
constexpr std::string_view FUNTION_TYPE = "function";
constexpr std::string_view LOOP_TYPE = "loop";
constexpr std::string_view DIGIT_TYPE = "digit";
constexpr std::string_view VARIABLE_TYPE = "variable";

/// Each call in a row nests in the one before it, so their number bounds the recursion.
constexpr int kMaxCallsInRow = 16;

}  // namespace

void MarkerTranslator::LoadConfiguration(const std::string& JSONString) {
    const Json json = ParseJson(JSONString);
    JSONData.clear();
    for (const auto& [id, member] : json.items()) {
        // The ids are the member names of the JSON, and std::stoi throws on a name that has no
        // number at its start.
        Entry& entry = JSONData[std::stoi(id)];
        entry.text = member.value("Text", "");
        entry.type = member.value(MARKER_TYPE, "");
        // Stays empty when the member is absent, which LookUp treats differently from a declared
        // "false".
        if (member.contains(PARAMETER_TYPE)) entry.parameter = member.value(PARAMETER_TYPE, "") == "true";
        entry.reverseParameter = member.value(REVERSE_PARAMETER, "") == "true";
    }
}

BlocksGrammar::SyntaxNode MarkerTranslator::translate(const MarkerProgram& program) {
    using namespace BlocksGrammar;
    // The lexer only views the text, so the string has to live in this function until the parse is
    // over.
    const std::optional<std::string> text = parseToCode(program);
    if (!text) return {};
    return BlocksGrammarParser(TokenStream(BlocksGrammarLexer(*text)), ErrorReporter).program();
}

std::optional<std::string> MarkerTranslator::parseToCode(const MarkerProgram& program) {
    ErrorReporter.clear();
    code.clear();
    lineCounter = 1;

    bool readable = true;
    for (const MarkerRow& ids : program) {
        if (const auto row = LookUp(ids)) {
            AddRow(*row);
        } else {
            // The walk goes on after a bad row, so that each unreadable row gets its own error.
            ReportRow();
            readable = false;
        }
        code += '\n';
        ++lineCounter;
    }
    return readable ? std::optional(code) : std::nullopt;
}

/// Leaves out the blocks that say nothing, so that a blank tile or a stray dark square spoils no row.
std::optional<std::vector<const MarkerTranslator::Entry*>> MarkerTranslator::LookUp(const MarkerRow& ids) const {
    std::vector<const Entry*> row;
    int calls = 0;
    for (int id : ids) {
        const auto found = JSONData.find(id);
        if (found == JSONData.end()) return std::nullopt;
        const Entry& entry = found->second;
        // Asks whether the block declares a parameter at all, not whether it takes one. The count
        // lets 16 calls pass and gives the row up at the 17th.
        if (entry.type == FUNTION_TYPE && (!entry.parameter || ++calls > kMaxCallsInRow)) return std::nullopt;
        if (!entry.type.empty() || entry.text.find_first_not_of(' ') != std::string::npos) row.push_back(&entry);
    }
    return row;
}

void MarkerTranslator::AddRow(Row row) {
    for (const Entry* entry : row) {
        if (entry->type == FUNTION_TYPE) return addMethod(row, *entry);
        if (entry->type == LOOP_TYPE) return addLoop(row);
        if (entry->type == VARIABLE_TYPE) return addVariable(row);
        code += entry->text;
    }
}

void MarkerTranslator::addMethod(Row row, const Entry& call, bool unchecked) {
    const bool hasParameter = row.size() > 1;
    if (!unchecked && hasParameter != call.parameter) {
        ReportRow(hasParameter ? "CannotHasParameter" : "MissingBlockInFun");
    }
    code += call.text;
    code += '(';
    // This call's own parameter has been checked by now; reverseParameter lifts the check for a
    // call inside it. A call F followed by the digits 1 and 2 becomes F(12).
    if (hasParameter) AddParameters(row.subspan(1), unchecked || call.reverseParameter);
    code += ')';
}

/// The first block of a parameter sets the type of all the others, unless it has none.
void MarkerTranslator::AddParameters(Row row, bool unchecked) {
    const std::string& expectedType = row.front()->type;
    for (size_t i = 0; i < row.size(); ++i) {
        const Entry& entry = *row[i];
        if (entry.type == FUNTION_TYPE) {
            i == 0 ? addMethod(row, entry, unchecked) : ReportRow();
        } else if (expectedType.empty() || entry.type == expectedType) {
            code += entry.text;
        } else {
            ReportRow();
        }
    }
}

void MarkerTranslator::addLoop(Row row) {
    // Each loop and branch needs its count or its condition, as a step needs its number.
    if (row.size() == 1) ReportRow("MissingBlockInFun");
    for (const Entry* entry : row) {
        if (entry->type == FUNTION_TYPE) {
            addMethod(row.subspan(1), *entry);
            code += ' ';
            // addMethod has written the blocks behind the call as well, so going on would write
            // them twice.
            break;
        }
        AddWord(*entry, true);
    }
    code += " do";
}

void MarkerTranslator::addVariable(Row row) {
    for (size_t i = 0; i < row.size(); ++i) AddWord(*row[i], i + 1 < row.size());
}

/// Digits and blocks without a type are never followed by a space.
void MarkerTranslator::AddWord(const Entry& entry, bool spaced) {
    // Digits laid side by side have to join: 1 and 2 give 12, a single number for the lexer, where
    // a space would split them in two.
    code += entry.text;
    if (spaced && !entry.type.empty() && entry.type != DIGIT_TYPE) code += ' ';
}

void MarkerTranslator::ReportRow(std::string_view reason) {
    std::string text = messageTokens.ErrorInRow(lineCounter).text;
    if (!reason.empty()) text += messageTokens.Get(reason) + '.';
    ErrorReporter.reportError(lineCounter, text);
}

}  // namespace BlocksGrammarTranslator
