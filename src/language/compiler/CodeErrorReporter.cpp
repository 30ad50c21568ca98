#include "language/compiler/CodeErrorReporter.h"

#include "base/Text.h"

namespace BlocksGrammarTranslator {
namespace {

/// From 1, for a message that begins "line ROW:COLUMN". The parser notices most faults only at the first word of the
/// next row, or at that word's parenthesis when it took the word for a missing name.
int FaultyRow(const std::string& error) {
    const int row = std::stoi(error.substr(std::string_view("line ").size()));
    const int column = std::stoi(error.substr(error.find(':') + 1));
    return column > 1 && !Text::Contains(error, "input '('") ? row : row - 1;
}

}  // namespace

void CodeErrorReporter::reportError(const std::string& error, bool useNormal) {
    if (!useNormal) {
        data.push_back({CodeError::kNoRow, error});
        return;
    }
    CodeError worded = messageTokens.ErrorInRow(FaultyRow(error));

    const auto cannotFind = [&](std::string_view block) {
        return messageTokens.Get("CannotFindBlock", "{blockName}", messageTokens.Get(block));
    };
    if (Text::Contains(error, "expecting Stop")) worded.text += cannotFind("StopBlock");
    if (Text::Contains(error, "missing Start")) worded.text += cannotFind("StartBlock");
    data.push_back(std::move(worded));
}

}  // namespace BlocksGrammarTranslator
