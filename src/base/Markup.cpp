/*
 * Holds texts to the shared bounds and words the refusals, giving the limit but nothing of the
 * text.
 */
#include "base/Markup.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Text.h"

namespace Markup {
namespace {

std::string SizeBound() {
    return Text::Format("longer than {0} MiB", kMaxSize >> 20);
}

}  // namespace

void CheckSize(std::string_view text) {
    if (text.size() > kMaxSize) throw Refusal(SizeBound());
}

void RefuseDepth() {
    throw Refusal(Text::Format("nested deeper than {0} levels", kMaxDepth));
}

std::string ReadFile(const std::string& path) {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(path, unknown);
    // A size that cannot be told is no refusal here; the check after reading still applies.
    // Exactly `kMaxSize` bytes pass.
    if (!unknown && size > kMaxSize) throw FileError(path, SizeBound());
    std::string content = Files::Read(path);
    // It may have grown since.
    if (content.size() > kMaxSize) throw FileError(path, SizeBound());
    return content;
}

}  // namespace Markup
