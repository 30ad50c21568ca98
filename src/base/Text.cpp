/*
 * Text helpers that take and return UTF-8. Whatever depends on characters, such as case, order and
 * length, goes through Qt's UTF-16 strings, while searching, splitting and filling in work
 * directly on the bytes. Nothing is shared between calls but the collator.
 */
#include "base/Text.h"

#include <QCollator>
#include <QString>
#include <charconv>
#include <cstdio>

namespace Text {
namespace {

QString Decode(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

std::string ToLower(std::string_view text) {
    return Decode(text).toLower().toStdString();
}

std::string ToUpper(std::string_view text) {
    return Decode(text).toUpper().toStdString();
}

bool EqualsIgnoringCase(std::string_view first, std::string_view second) {
    return Decode(first).compare(Decode(second), Qt::CaseInsensitive) == 0;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return Decode(text).endsWith(Decode(ending), Qt::CaseInsensitive);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// The collator is built at the first call and kept, so a later change of the system's locale has
// no effect.
int Collate(std::string_view first, std::string_view second) {
    // The "C" locale would put "Zoe" before "adam", which no class list does.
    static const QCollator collator(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English)
                                                                               : QLocale::system().collation());
    return collator.compare(Decode(first), Decode(second));
}

std::u32string ToCodePoints(std::string_view text) {
    return Decode(text).toStdU32String();
}

std::string FromCodePoints(std::u32string_view codePoints) {
    return QString::fromUcs4(codePoints.data(), qsizetype(codePoints.size())).toStdString();
}

// Counts code points: a letter followed by a separate combining accent counts as 2.
int Length(std::string_view text) {
    return int(ToCodePoints(text).size());
}

std::string Trim(std::string_view text) {
    return Decode(text).trimmed().toStdString();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found forever at position 0, so it leaves the text as it is. The
    // search goes on behind each match and never looks into `to`: "aaa" with "aa" replaced by "b"
    // gives "ba".
    for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t found; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // What follows the last separator is a piece even when empty, so an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses and not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` stops at the first character that does not fit, so "12a" is caught by `stop !=
    // end`. A leading space or "+" is an error, as is an empty text; "-5" is read.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string Padded(int number, int digits) {
    return QString("%1").arg(number, digits, 10, QChar('0')).toStdString();
}

std::string ToString(double number) {
    return QString::number(number).toStdString();
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        // A character below '0' gives a negative difference that turns huge as `size_t`, so one
        // comparison checks both ends. With two values "{1}" is filled in, while "{2}" and "{x}"
        // stay as written. Values are not scanned for placeholders themselves.
        const bool isPlaceholder =
            pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && size_t(pattern[1] - '0') < values.size();
        if (isPlaceholder) {
            result += values.begin()[pattern[1] - '0'];
        } else {
            result += pattern[0];
        }
        pattern.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}

}  // namespace Text
