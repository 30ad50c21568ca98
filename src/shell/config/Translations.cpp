#include "shell/config/Translations.h"

#include <algorithm>
#include <cctype>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/text/Localization.h"
#include "shell/config/GameConfig.h"

namespace {

/// Texts that a language may share with English: words that are the same in it, and names.
constexpr std::string_view kSameInBoth[] = {"Start",    "Menu",   "Plus",          "Minus",         "OK",
                                            "Teleport", "Vorrin", "Lumaro! Pento", "Lumaro! Casko", "Australia"};

/// Whether the text holds a word once its placeholders ("{name}") and tags ("<sprite=ui/star>") are taken out.
bool HasWords(std::string_view text) {
    int letters = 0;
    char closing = 0;
    for (const char letter : text) {
        if (closing) {
            if (letter == closing) closing = 0;
        } else if (letter == '{' || letter == '<') {
            closing = letter == '{' ? '}' : '>';
        } else if (std::isalpha(static_cast<unsigned char>(letter))) {
            if (++letters == 2) return true;
            continue;
        }
        letters = 0;
    }
    return false;
}

/// The game reads these as they stand: the font keys, and the terms that name a picture.
bool IsReadRaw(const std::string& key, const std::string& text) {
    return (key.starts_with("Font") && !Text::Contains(key, "/")) ||
           Files::Exists(Assets::Path("art/" + text + ".svg"));
}

bool MayBeAsInEnglish(const std::string& key, const std::string& english) {
    return !HasWords(english) || IsReadRaw(key, english) ||
           std::ranges::find(kSameInBoth, english) != std::end(kSameInBoth);
}

}  // namespace

std::vector<std::string> TranslationFaults(const std::string& language) {
    const auto ownKeys = Localization::Keys(language);
    const bool isEnglish = language == Localization::kFallbackLanguage;
    std::vector<std::string> faults;
    for (const std::string& key : Localization::Keys(Localization::kFallbackLanguage)) {
        const std::string english = Localization::Raw(key, Localization::kFallbackLanguage);
        const std::string text = Localization::Raw(key, language);
        if (!std::ranges::binary_search(ownKeys, key)) {
            faults.push_back(Text::Format("{0}: \"{1}\" is missing", language, key));
        } else if (Text::Trim(text).empty()) {
            faults.push_back(Text::Format("{0}: \"{1}\" is blank", language, key));
        } else if (!isEnglish && text == english && !MayBeAsInEnglish(key, english)) {
            faults.push_back(Text::Format("{0}: \"{1}\" is left in English, \"{2}\"", language, key, text));
        }
    }
    return faults;
}

std::vector<std::string> TranslationFaultsOfTheEdition() {
    std::vector<std::string> faults;
    for (const auto& entry : GameConfigManager::instance()->LanguageConfig.languageConfig) {
        // A language without its file is not offered.
        if (entry.enabled && Localization::HasLanguage(entry.language))
            std::ranges::move(TranslationFaults(entry.language), std::back_inserter(faults));
    }
    return faults;
}
