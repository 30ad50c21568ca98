#pragma once

#include <string_view>

#include "webcam/Table.h"

namespace Webcam {

/// A picture of assets/art ("tokens/snail"), stretched to `size`.
Image Art(std::string_view name, cv::Size size);

}  // namespace Webcam
