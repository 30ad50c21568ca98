/*
 * Converts between level names and numbers, splits words and passes a request to quit on to the
 * engine.
 */
#include "shell/Utils.h"

#include "base/Text.h"
#include "engine/Engine.h"

const std::map<std::optional<Orders>, int> Utils::OrderDirectionParameterToInt{
    {Orders::FRONT, 0}, {Orders::RIGHT, 1}, {Orders::BACK, 2}, {Orders::LEFT, 3}};

std::string Utils::GetSceneName(int moduleNumber, int levelNumber) {
    return Text::Format("m{0}level{1}", Text::Padded(moduleNumber, 2), Text::Padded(levelNumber, 2));
}

std::optional<LevelId> Utils::ParseSceneName(std::string_view sceneName) {
    // This check comes first because the fixed positions below would lie outside a shorter name.
    if (sceneName.size() != std::string_view("m01level02").size()) return std::nullopt;
    const LevelId id{Text::ToInt(sceneName.substr(1, 2)).value_or(0), Text::ToInt(sceneName.substr(8, 2)).value_or(0)};
    // Building the name again catches wrong letters: "x01level02" gives 1 and 2, but "m01level02"
    // is not the same text.
    if (id.module < 1 || id.level < 1 || GetSceneName(id.module, id.level) != sceneName) return std::nullopt;
    return id;
}

std::vector<std::string> StringHelper::SplitCamelCase(std::string_view source) {
    // Starts with one empty word, so an empty source gives one empty string; "LoseOrders" gives
    // "Lose" and "Orders".
    std::vector<std::string> words(1);
    for (const char letter : source) {
        if (letter >= 'A' && letter <= 'Z' && !words.back().empty()) words.emplace_back();
        words.back() += letter;
    }
    return words;
}

void ApplicationUtils::Quit(int code) {
    Engine::Current().Quit(code);
}
