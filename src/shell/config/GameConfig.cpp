/*
 * Reads an edition's JSON file into the game's settings and its language list, which
 * GameConfigManager then holds for the rest of the program. Both loaders open the same file and
 * take different parts of it.
 */
#include "shell/config/GameConfig.h"

#include "base/Assets.h"
#include "base/Json.h"

namespace {

// The order must follow the Edition values, because positions are cast to editions and back:
// "TWISTEL" at index 2 is Edition(2).
constexpr std::string_view kEditionNames[] = {"PENTO", "CASKO", "TWISTEL", "VEXO"};

std::string PathOf(const std::string& edition) {
    return Assets::Path("editions/" + edition + ".json");
}

Edition ParseEdition(const std::string& name) {
    const auto found = std::ranges::find(kEditionNames, name);
    // The match is exact, including case, and an unknown name throws instead of falling back to an
    // edition.
    if (found == std::end(kEditionNames)) throw std::invalid_argument("there is no edition " + name);
    return Edition(found - std::begin(kEditionNames));
}

}  // namespace

std::string_view NameOf(Edition edition) {
    return kEditionNames[int(edition)];
}

GameConfig GameConfig::Load(const std::string& edition) {
    return ReadJsonFile(PathOf(edition), [&](const Json& json) {
        GameConfig config{.name = edition,
                          .GameVersion = ParseEdition(json.at("edition")),
                          .BlocksManager = ::BlocksManager::Load(edition),
                          .ProductName = json.at("productName"),
                          .BundleIdentifier = json.at("bundleIdentifier")};
        // A module must have "levels" and "world", or loading throws. Only "name" may be left out.
        for (const Json& module : json.at("modules")) {
            config.ModulesConfiguration.push_back(
                {module.at("levels").get<std::vector<std::string>>(), module.at("world"), module.value("name", "")});
        }
        return config;
    });
}

LanguagesConfig LanguagesConfig::Load(const std::string& edition) {
    return ReadJsonFile(PathOf(edition), [](const Json& json) {
        LanguagesConfig config;
        for (const Json& entry : json.at("languages")) {
            config.languageConfig.push_back({entry.at("language"), entry.value("enabled", true), entry.at("flag")});
        }
        return config;
    });
}

// The pointer leads into `languageConfig` and is valid only while that list is unchanged. A
// disabled language gives null, just like an unknown one.
const LanguagesConfig::LanguageConfig* LanguagesConfig::FindEnabled(std::string_view language) const {
    const auto found = std::ranges::find_if(
        languageConfig, [&](const LanguageConfig& entry) { return entry.enabled && entry.language == language; });
    return found == languageConfig.end() ? nullptr : &*found;
}

GameConfigManager::GameConfigManager(::GameConfig config, LanguagesConfig languages)
    : GameConfig(std::move(config)),
      LanguageConfig(std::move(languages)),
      BlockConfig(GameConfig.BlocksManager.blockConfig.value()) {}

Edition CurrentEdition() {
    const Ref<GameConfigManager>& manager = GameConfigManager::instance();
    // Without a manager the answer is PENTO, so callers can ask before any configuration is
    // loaded.
    return manager ? manager->GameConfig.GameVersion : Edition::PENTO;
}
