#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"

/// The key of a translated text, such as "Popup/Lose/Orders/Jump".
struct Term {
    const char* key;

    constexpr operator std::string_view() const { return key; }
};

/// The translated texts: one file per language in assets/texts/, with a line "Key = text" for each term.
namespace Localization {

inline constexpr const char* kFallbackLanguage = "English";

/// By name, English first.
std::vector<std::string> Languages();
bool HasLanguage(std::string_view language);
const std::string& CurrentLanguage();
/// Stores the choice and raises `LanguageChanged`. A language that is unknown or current already changes nothing.
/// Returns false when the choice holds for this run only, as it could not be stored.
bool SetLanguage(const std::string& language);
Event<>& LanguageChanged();
/// Reads the files again, and raises `LanguageChanged`.
void Refresh();

// From here on, an empty language means the current one.
std::string CodeOf(std::string_view language = {});
bool IsRightToLeft(std::string_view language = {});
std::vector<std::string> Keys(std::string_view language = {});

/// The language's own text, or else the English one, just as the file has it.
std::optional<std::string> Find(std::string_view key, std::string_view language = {});
/// The same, but a key that no file has is logged as an error, once, and answered with itself.
std::string Raw(std::string_view key, std::string_view language = {});
/// `Raw`, ready to be shown.
std::string Translate(std::string_view key, std::string_view language = {});

/// The files of texts that could not be read, or held no text, as the last reading found them.
const std::vector<std::string>& DamagedFiles();
/// Gives a term an English text of the program's own, which answers only when no file has the term: the few texts
/// that tell that the files are damaged must not depend on them.
void KeepLastResort(std::string_view key, std::string_view text);

/// In a right-to-left language, marks the direction of each line and breaks lines longer than `maxLineLength`
/// characters between words. Letters are never reordered: the typesetter does that.
std::string FixRightToLeft(std::string_view text, int maxLineLength = 0, std::string_view language = {});

}  // namespace Localization

/// What a widget says: a text as it stands, a term, or a function that is asked again after each change of language.
class Caption {
public:
    Caption() = default;
    Caption(const char* text) : Caption(std::string(text)) {}
    Caption(std::string text);
    Caption(Term term) : Caption(OfTerm(term.key)) {}
    template <std::invocable Function>
    Caption(Function compose) : compose(std::move(compose)), isTranslated(true) {}

    /// For a key that is put together at run time.
    static Caption OfTerm(std::string key);

    explicit operator bool() const { return compose != nullptr; }
    bool IsTranslated() const { return isTranslated; }
    std::string Get() const { return compose ? compose() : ""; }

private:
    std::function<std::string()> compose;
    bool isTranslated = false;
};
