#include "language/compiler/CodeErrorReporter.h"

#include <algorithm>

#include "base/Text.h"

namespace BlocksGrammarTranslator {

/// Each line of the text is a row of blocks.
void CodeErrorReporter::reportError(const std::string& error, bool useNormal, int faultyLine) {
    if (!useNormal) {
        data.push_back({CodeError::kNoRow, error});
        return;
    }
    // Only a text without a word has no row to blame, and it lacks its start.
    CodeError worded = faultyLine > 0 ? messageTokens.ErrorInRow(faultyLine) : CodeError{};

    const auto cannotFind = [&](std::string_view block) {
        return messageTokens.Get("CannotFindBlock", "{blockName}", messageTokens.Get(block));
    };
    // Only a text that ends too soon lacks its end: a block out of place before it is told by its row alone.
    if (Text::Contains(error, "expecting Stop") && Text::Contains(error, "'<EOF>'"))
        worded.text += cannotFind("StopBlock");
    if (Text::Contains(error, "missing Start") || faultyLine < 1) worded.text += cannotFind("StartBlock");
    // What the parser meets again on its way back into step says nothing new, nor does a bare "wrong in line" where
    // the row has already been told what it lacks.
    const auto saysNoMore = [&](const CodeError& told) {
        return told.lineKey == worded.lineKey && told.text.starts_with(worded.text);
    };
    if (std::ranges::none_of(data, saysNoMore)) data.push_back(std::move(worded));
}

}  // namespace BlocksGrammarTranslator
