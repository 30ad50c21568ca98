#include "language/compiler/CodeErrorReporter.h"

#include "base/Text.h"

namespace BlocksGrammarTranslator {

void CodeErrorReporter::reportError(const std::string& error, bool useNormal) {
    if (!useNormal) {
        data.push_back({CodeError::kNoRow, error});
        return;
    }
    // The parser notices most faults only when it meets the first word of the next row.
    const int noticedIn = std::stoi(error.substr(std::string_view("line ").size()));
    CodeError worded = messageTokens.ErrorInRow(noticedIn - 1);

    const auto cannotFind = [&](std::string_view block) {
        return messageTokens.Get("CannotFindBlock", "{blockName}", messageTokens.Get(block));
    };
    if (Text::Contains(error, "expecting Stop")) worded.text += cannotFind("StopBlock");
    if (Text::Contains(error, "missing Start")) worded.text += cannotFind("StartBlock");
    data.push_back(std::move(worded));
}

}  // namespace BlocksGrammarTranslator
