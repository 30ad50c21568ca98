/*
 * Reads one table of texts per language and answers lookups from them. `Translate` goes through
 * `Raw` to `Find`, which tries the asked language, then the fallback language, then the texts that
 * the program keeps itself; the result is then marked if the language runs from right to left. The
 * fallback table stands first in the list even when its file is damaged, so `TableOf` can return
 * it for an unknown language. Reading again replaces the tables, so pointers into them must not be
 * kept across `Refresh`.
 */
#include "engine/text/Localization.h"

#include <map>
#include <set>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"

namespace Localization {
namespace {

constexpr const char* kPreferenceKey = "Language";
constexpr std::string_view kExtension = ".txt";
// It has no width but counts as a right-to-left letter, so a line that starts with it takes that
// direction even if its first word is Latin.
constexpr std::string_view kRightToLeftMark = "\u200f";

struct Table {
    std::string language;
    /// Beside the terms, "@code" and "@direction" describe the language.
    std::map<std::string, std::string, std::less<>> texts;

    const std::string* Find(std::string_view key) const {
        const auto found = texts.find(key);
        return found == texts.end() ? nullptr : &found->second;
    }
};

/// Texts that the program carries, for when the files that should hold them are damaged.
std::map<std::string, std::string, std::less<>>& LastResort() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

// The first byte tells how many bytes a character has, and the others must begin with the bits 10.
// E2 82 AC passes: E2 announces 3 bytes, and 82 and AC shifted by 6 both give 2. A stray 82
// announces none, and a character cut off at the end fails the length test.
bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (size_t next = at + 1; next < at + length; ++next) {
            if ((static_cast<unsigned char>(text[next]) >> 6) != 0x2) return false;
        }
        at += length;
    }
    return true;
}

std::string PathOf(const std::string& language) {
    return Assets::Path("texts/" + language + std::string(kExtension));
}

Table ReadTable(const std::string& language) {
    const std::string path = PathOf(language);
    Table table{language};
    const std::string content = Files::Read(path);
    if (!IsUtf8(content)) throw FileError(path, "not UTF-8");
    int number = 0;
    for (const std::string& line : Text::Split(content, '\n')) {
        ++number;
        if (line.starts_with('#') || Text::Trim(line).empty()) continue;
        // Only the first sign splits the line: "A = b = c" gives the key "A" and the text "b = c".
        const size_t equals = line.find('=');
        const bool isNew =
            equals != std::string::npos && table.texts
                                               .emplace(Text::Trim(line.substr(0, equals)),
                                                        Text::Replace(Text::Trim(line.substr(equals + 1)), "\\n", "\n"))
                                               .second;
        // Reached by a line without a sign and by a repeated key, whose first text stays. Neither
        // stops the reading.
        if (!isNew) Log::Error(Text::Format("{0}:{1}: expected \"Key = text\" with a key of its own", path, number));
    }
    if (table.texts.empty()) throw FileError(path, "no texts");
    return table;
}

struct Service {
    Service() {
        Read();
        // The stored choice is left as it was, so it counts again in a later run that can read its
        // file.
        if (!Known(current)) current = kFallbackLanguage;
    }

    void Read() {
        tables = {Table{kFallbackLanguage}};
        damaged.clear();
        ReadInto(tables.front());
        for (const std::string& file : Files::List(Assets::Path("texts"))) {
            if (!file.ends_with(kExtension)) continue;
            const std::string language = file.substr(0, file.size() - kExtension.size());
            // Skips the fallback file, which has been tried above, so that it is neither doubled
            // nor reported as damaged twice.
            if (Known(language)) continue;
            Table table{language};
            if (ReadInto(table)) tables.push_back(std::move(table));
        }
    }

    bool ReadInto(Table& table) {
        if (Log::Guarded([&] { table = ReadTable(table.language); })) return true;
        damaged.push_back(PathOf(table.language));
        return false;
    }

    const Table* Known(std::string_view language) const {
        const auto found = std::ranges::find(tables, language, &Table::language);
        return found == tables.end() ? nullptr : &*found;
    }

    std::vector<Table> tables;
    std::vector<std::string> damaged;
    std::set<std::string, std::less<>> missing;
    std::string current = Preferences::GetString(kPreferenceKey);
    Event<> changed;
};

const Table& TableOf(std::string_view language) {
    const Service& service = Shared<Service>();
    const Table* table = service.Known(language.empty() ? service.current : language);
    return table ? *table : service.tables.front();
}

// Fills each line with as many words as fit. With a limit of 10, "one two three" gives "one two"
// (3 + 1 + 3 = 7) and "three", as 7 + 1 + 5 = 13 is too long. A word beyond the limit stands
// alone, uncut, and a limit of 0 breaks nothing.
std::vector<std::string> BreakBetweenWords(const std::string& line, int maxLength) {
    if (maxLength <= 0) return {line};
    std::vector<std::string> lines;
    for (const std::string& word : Text::Split(line, ' ')) {
        if (!lines.empty() && Text::Length(lines.back()) + 1 + Text::Length(word) <= maxLength) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const Table& table : Shared<Service>().tables) names.push_back(table.language);
    return names;
}

bool HasLanguage(std::string_view language) {
    return Shared<Service>().Known(language) != nullptr;
}

const std::string& CurrentLanguage() {
    return Shared<Service>().current;
}

bool SetLanguage(const std::string& language) {
    if (!HasLanguage(language) || language == CurrentLanguage()) return true;
    Shared<Service>().current = language;
    Preferences::SetString(kPreferenceKey, language);
    const bool isSaved = Preferences::Save();
    // Comes last, so that handlers that ask their captions again already get the new language.
    LanguageChanged().Raise();
    return isSaved;
}

Event<>& LanguageChanged() {
    return Shared<Service>().changed;
}

void Refresh() {
    Shared<Service>().Read();
    LanguageChanged().Raise();
}

std::string CodeOf(std::string_view language) {
    return Find("@code", language).value_or("en");
}

bool IsRightToLeft(std::string_view language) {
    // Asks the table itself rather than `Find`, which could answer with the direction of the
    // fallback language.
    const std::string* direction = TableOf(language).Find("@direction");
    return direction && *direction == "right-to-left";
}

std::vector<std::string> Keys(std::string_view language) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : TableOf(language).texts) {
        if (!key.starts_with('@')) keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> Find(std::string_view key, std::string_view language) {
    const std::string* text = TableOf(language).Find(key);
    if (!text) text = TableOf(kFallbackLanguage).Find(key);
    if (!text) {
        const auto kept = LastResort().find(key);
        if (kept != LastResort().end()) text = &kept->second;
    }
    return text ? std::optional(*text) : std::nullopt;
}

std::string Raw(std::string_view key, std::string_view language) {
    if (auto text = Find(key, language)) return *text;
    // A text is asked for at every frame that shows it.
    if (Shared<Service>().missing.emplace(key).second) Log::Error("No language has the term " + std::string(key));
    return std::string(key);
}

const std::vector<std::string>& DamagedFiles() {
    return Shared<Service>().damaged;
}

void KeepLastResort(std::string_view key, std::string_view text) {
    // The first text kept for a key stays; a later one is ignored.
    LastResort().emplace(key, Text::Replace(text, "\\n", "\n"));
}

std::string Translate(std::string_view key, std::string_view language) {
    return FixRightToLeft(Raw(key, language), 0, language);
}

std::string FixRightToLeft(std::string_view text, int maxLineLength, std::string_view language) {
    if (!IsRightToLeft(language)) return std::string(text);
    std::vector<std::string> lines;
    for (const std::string& paragraph : Text::Split(text, '\n')) {
        for (const std::string& line : BreakBetweenWords(paragraph, maxLineLength)) {
            // A text that has been through `Translate` starts with a mark already, and may be
            // passed here again to be broken: only the lines that lack one get it.
            const bool needsMark = !line.empty() && !line.starts_with(kRightToLeftMark);
            lines.push_back(needsMark ? std::string(kRightToLeftMark) + line : line);
        }
    }
    return Text::Join(lines, "\n");
}

}  // namespace Localization

// Sets `compose` itself instead of using the template constructor, so `isTranslated` stays false.
Caption::Caption(std::string text) : compose([text = std::move(text)] { return text; }) {}

Caption Caption::OfTerm(std::string key) {
    // Becomes a caption through the template constructor, which marks it as translated. The key is
    // looked up at each `Get`.
    return [key = std::move(key)] { return Localization::Translate(key); };
}
