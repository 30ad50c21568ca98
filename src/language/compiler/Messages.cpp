/*
 * Looks up message texts by key and builds the errors that name a row, turning a row counted over
 * the whole compilation into the one that the player sees.
 */
#include "language/compiler/Messages.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/Text.h"

namespace BlocksGrammarTranslator {

void MessageTokens::Add(const std::string& key, const std::string& text) {
    if (!texts.emplace(key, text).second) throw std::invalid_argument("The message " + key + " has a text already");
}

std::string MessageTokens::Get(std::string_view key) const {
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    Log::Error(Text::Format("The message {0} has no text", key));
    return std::string(key);
}

std::string MessageTokens::Get(std::string_view key, std::string_view placeholder, std::string_view value) const {
    return Text::Replace(Get(key), placeholder, value);
}

CodeError MessageTokens::ErrorInRow(int row) const {
    return {row - 1, Get("ErrorInLine2", "{lineNumber}", std::to_string(ShownRow(row - 1)))};
}

CodeError MessageTokens::MisplacedBlock(int lineKey) const {
    return {lineKey, Text::Format("{0} {1}\n", Get("InappriopriateBlockInLine"), ShownRow(lineKey))};
}

// The last start that is not beyond the key wins, so the starts have to ascend. With starts 0, 4
// and 9, key 6 belongs to the part from 4 and shows as row 3.
int MessageTokens::ShownRow(int lineKey) const {
    int first = 0;
    for (const int start : firstRows) {
        if (start <= lineKey) first = start;
    }
    return lineKey - first + 1;
}

}  // namespace BlocksGrammarTranslator
