#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 everywhere. Letter case follows Unicode's rules, whatever the locale.
namespace Text {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view first, std::string_view second);
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);
bool Contains(std::string_view text, std::string_view piece);
/// Orders names as the user's language does: negative when `first` comes first, 0 for equals.
int Collate(std::string_view first, std::string_view second);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
/// The number of characters, not of bytes.
int Length(std::string_view text);

/// Without the white space at either end.
std::string Trim(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text as a decimal number; nothing when it is none, or too large.
std::optional<int> ToInt(std::string_view text);
/// With leading zeros up to `digits`.
std::string Padded(int number, int digits);

inline std::string ToString(std::string_view text) {
    return std::string(text);
}
std::string ToString(double number);
std::string ToString(std::integral auto number) {
    return std::to_string(number);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string> values);

/// Puts the values in place of "{0}", "{1}" and so on.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FillIn(pattern, {ToString(values)...});
}

}  // namespace Text
