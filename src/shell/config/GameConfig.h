#pragma once

#include <string>
#include <vector>

#include "language/catalogue/BlocksManager.h"
#include "shell/framework/Singleton.h"

/// An edition of the game, as assets/editions/NAME.json describes it.
struct GameConfig {
    enum class GameVersions { PENTO, CASKO, TWISTEL, VEXO };

    struct ModConfig {
        /// For each level, the levels that must have a result before it opens: scene names between ";", or "".
        std::vector<std::string> module;
        /// Its folder of assets/art/worlds/, which also names its music and its ambience.
        std::string world;
        /// The term of its name; empty where modules have none.
        std::string nameTerm;
    };

    /// "pento", "casko", "twistel" or "vexo". Throws a `FileError` when its files are faulty.
    static GameConfig Load(const std::string& edition);

    std::string name;
    GameVersions GameVersion = GameVersions::PENTO;
    ::BlocksManager BlocksManager;
    std::string ProductName;
    std::string BundleIdentifier;
    std::vector<ModConfig> ModulesConfiguration;
};

using Edition = GameConfig::GameVersions;

/// "PENTO" and so on.
std::string_view NameOf(Edition edition);

/// The languages of an edition, in the order of their buttons.
struct LanguagesConfig {
    struct LanguageConfig {
        std::string language;
        bool enabled = true;
        /// The name of its picture.
        std::string flag;
    };

    static LanguagesConfig Load(const std::string& edition);

    /// Null for a language that is not listed, or not enabled.
    const LanguageConfig* FindEnabled(std::string_view language) const;

    std::vector<LanguageConfig> languageConfig;
};

/// Holds the running edition from the first scene on.
class GameConfigManager : public Corvel::Singleton<GameConfigManager> {
public:
    GameConfigManager(::GameConfig config, LanguagesConfig languages);

    ::GameConfig GameConfig;
    LanguagesConfig LanguageConfig;
    const BlockLocalizeConfig& BlockConfig;
};

/// Where no edition has been configured, the game behaves as Pento.
Edition CurrentEdition();
inline bool IsEdition(Edition edition) {
    return CurrentEdition() == edition;
}
