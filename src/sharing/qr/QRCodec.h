#pragma once

#include <optional>
#include <string>

#include "engine/draw/Bitmap.h"

/// Standard QR codes of UTF-8 texts. Any thread may use it.
namespace QRCodec {

enum class ErrorCorrectionLevel { L, M, Q, H };

/// Black on white, `size` pixels square with the quiet zone, or larger if the symbol needs that. Throws when the text
/// is empty or too long.
Bitmap Write(const std::string& text, int size, ErrorCorrectionLevel level = ErrorCorrectionLevel::L);

/// The text of a code in the picture, which may be turned, mirrored or light on dark.
std::optional<std::string> Read(const Bitmap& picture);

}  // namespace QRCodec
