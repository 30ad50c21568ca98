/*
 * Turns a tagged text into runs in one pass from the front. A tag that is obeyed changes `manner`,
 * which the next stretch of plain text or picture copies, and `opened` remembers the manner to go
 * back to. A tag that is refused becomes plain text. A parser gathers state, so each text needs a
 * new one.
 */
#include "engine/text/Typesetting.h"

#include <stdexcept>

#include "base/Text.h"

namespace {

class RichTextParser {
public:
    explicit RichTextParser(const TextStyle& style)
        : baseSize(style.size), manner{.size = style.size, .bold = style.bold} {}

    std::vector<TextRun> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && Obey(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1, so a refused "<" is taken as text and the loop moves on: "a
            // < b" gives the runs "a " and "< b".
            const std::string_view plain = text.substr(0, text.find('<', 1));
            runs.emplace_back(manner).text = plain;
            text.remove_prefix(plain.size());
        }
        return runs;
    }

private:
    bool Obey(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const size_t equals = tag.find('=');
        const std::string name(tag.substr(0, equals));
        const std::string value(equals == std::string_view::npos ? "" : tag.substr(equals + 1));
        if (name == "sprite" && !value.empty()) {
            TextRun& run = runs.emplace_back(manner);
            run.picture = value;
            return true;
        }
        // Taken before `Open`, which must leave the manner alone when it returns false.
        const TextRun before = manner;
        if (!Open(name, value)) return false;
        opened.emplace_back(name, before);
        return true;
    }

    bool Open(const std::string& name, const std::string& value) {
        if (name == "b") return manner.bold = true;
        if (name == "i") return manner.italic = true;
        if (name == "u") return manner.underlined = true;
        if (name == "size") return SetSize(value);
        if (name == "color") return SetColor(value);
        if (name != "link") return false;
        manner.link = value;
        return manner.underlined = true;
    }

    bool Close(std::string_view name) {
        // Only the innermost tag can be closed. When b holds an open i, a closing b is refused and
        // shows as text.
        if (opened.empty() || opened.back().first != name) return false;
        manner = opened.back().second;
        opened.pop_back();
        return true;
    }

    bool SetSize(std::string_view value) {
        const bool isRelative = value.ends_with('%');
        const auto number = Text::ToInt(value.substr(0, value.size() - isRelative));
        if (!number || *number <= 0 || *number > 1000) return false;
        // A percentage refers to the label's size, not to an enclosing tag: with a size of 30,
        // 150% is 45 even inside a tag of 60.
        manner.size = isRelative ? baseSize * float(*number) / 100 : float(*number);
        return true;
    }

    bool SetColor(std::string_view value) {
        try {
            manner.color = Color::Parse(value);
            return true;
        } catch (const std::invalid_argument&) {
            return false;
        }
    }

    float baseSize;
    TextRun manner;
    std::vector<std::pair<std::string, TextRun>> opened;
    std::vector<TextRun> runs;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& style) {
    return RichTextParser(style).Parse(text);
}
