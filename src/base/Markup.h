#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// The bounds of every JSON and XML text that the game reads, whoever wrote it: its own files, a teacher's, the
/// portal's replies. A text beyond them is refused as damaged before anything walks its tree, because copying,
/// comparing or writing a tree that is nested some thousands deep runs out of stack.
namespace Markup {

inline constexpr int kMaxDepth = 100;
inline constexpr std::size_t kMaxSize = std::size_t(32) << 20;

/// Why a text was refused, without quoting it.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `Refusal` when the text is longer than `kMaxSize`.
void CheckSize(std::string_view text);
[[noreturn]] void RefuseDepth();

/// The file's content; a file longer than `kMaxSize` is a `FileError` before any of it is read.
std::string ReadFile(const std::string& path);

}  // namespace Markup
