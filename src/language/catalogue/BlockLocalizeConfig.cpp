#include "language/catalogue/BlockLocalizeConfig.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "base/Assets.h"
#include "base/Json.h"

namespace {

using Config = BlockLocalizeConfig;

constexpr std::string_view kTypeNames[] = {"none", "loop", "function", "digit", "variable"};

// clang-format off
constexpr std::string_view kBaseImageNames[] = {
    "PURPLE_BEGIN", "PURPLE_END", "PURPLE_DEFINE_FUNCTION", "PURPLE_BREAK_FUNCTION", "PURPLE_END_FUNCTION",
    "PURPLE_CALL_FUNCTION", "PURPLE_FUNCTION_NAME", "RED", "RED_PARAM", "GREEN", "BLUE", "DARK_BLUE",
    "ORANGE_START_IF_REPEAT", "ORANGE_ELSE_IF", "ORANGE_ELSE", "ORANGE_BREAK", "ORANGE_END_IF_REPEAT", "BROWN",
};
// clang-format on
static_assert(std::size(kBaseImageNames) == static_cast<size_t>(Config::BaseBlockImages::BROWN) + 1);

template <class Enum>
Enum Named(std::span<const std::string_view> names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument("Unknown name \"" + name + '"');
    return static_cast<Enum>(found - names.begin());
}

Config::NullableBool ReadFlag(const Json& entry, const char* key) {
    if (!entry.contains(key)) return Config::NullableBool::none;
    return entry.at(key).get<bool>() ? Config::NullableBool::yes : Config::NullableBool::no;
}

std::vector<BlockKind> ReadKinds(const Json& entry, const char* key) {
    std::vector<BlockKind> kinds;
    for (const Json& name : entry.value(key, Json::array())) kinds.push_back(ParseBlockKind(name.get<std::string>()));
    return kinds;
}

Config::BlockConfig ReadBlock(const Json& entry) {
    return {
        .block = ParseBlockKind(entry.at("block").get<std::string>()),
        .baseImage = Named<Config::BaseBlockImages>(kBaseImageNames, entry.at("baseImage")),
        .OverrideBaseImageWidth = entry.value("width", 0.0f),
        .iconImage = entry.value("icon", ""),
        .backgroundImage = entry.value("background", ""),
        .iconLocalizationTerm = entry.value("iconTerm", ""),
        .term = entry.value("term", ""),
        .TranslatorName = entry.at("text"),
        .BlockType = Named<Config::BlockTypes>(kTypeNames, entry.value("type", "none")),
        .Parameter = ReadFlag(entry, "parameter"),
        .ReverseParameter = ReadFlag(entry, "reverseParameter"),
    };
}

Config::LanguageBlockConfig ReadLanguage(const Json& entry) {
    return {
        .language = entry.at("language"),
        .primaryLanguage = entry.at("primaryLanguage"),
        .secondaryLanguage = entry.value("secondaryLanguage", ""),
        .blocksWithReverseLayout = ReadKinds(entry, "blocksWithReverseLayout"),
        .blocksWithHiddenIcon = ReadKinds(entry, "blocksWithHiddenIcon"),
    };
}

Config::BaseBlockImageConfig ReadBaseImage(const Json& entry) {
    const Json& margins = entry.at("margins");
    return {
        .baseImage = Named<Config::BaseBlockImages>(kBaseImageNames, entry.at("baseImage")),
        .bodyColor = Color::Parse(entry.at("bodyColor").get<std::string>()),
        .margins = {margins.at(0), margins.at(1), margins.at(2), margins.at(3)},
        .textColor = Color::Parse(entry.at("textColor").get<std::string>()),
    };
}

template <class Entry, class Field, class Value>
const Entry* FirstWith(const std::vector<Entry>& entries, Field Entry::*field, const Value& value) {
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

BlockLocalizeConfig BlockLocalizeConfig::Load() {
    return ReadJsonFile(Assets::Path("blocks/blocks.json"), [](const Json& json) {
        BlockLocalizeConfig config;
        for (const Json& entry : json.at("blocks")) config.blockConfig.push_back(ReadBlock(entry));
        for (const Json& entry : json.at("languages")) config.languageBlockConfig.push_back(ReadLanguage(entry));
        for (const Json& entry : json.at("baseImages")) config.baseBlockImageConfig.push_back(ReadBaseImage(entry));
        return config;
    });
}

const Config::BlockConfig* BlockLocalizeConfig::Find(Blocks block) const {
    return FirstWith(blockConfig, &BlockConfig::block, block);
}

const Config::BlockConfig* BlockLocalizeConfig::FindByTranslatorName(std::string_view text) const {
    return FirstWith(blockConfig, &BlockConfig::TranslatorName, text);
}

const Config::BaseBlockImageConfig* BlockLocalizeConfig::FindBaseImage(BaseBlockImages baseImage) const {
    return FirstWith(baseBlockImageConfig, &BaseBlockImageConfig::baseImage, baseImage);
}

const Config::LanguageBlockConfig* BlockLocalizeConfig::FindLanguage(std::string_view language) const {
    return FirstWith(languageBlockConfig, &LanguageBlockConfig::language, language);
}

std::string_view NameOf(BlockLocalizeConfig::BlockTypes type) {
    return kTypeNames[static_cast<size_t>(type)];
}
