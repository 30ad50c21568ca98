#pragma once

#include <string>
#include <string_view>

namespace Assets {

/// Where a file or folder of assets/ lies, from any working directory.
std::string Path(std::string_view name);

}  // namespace Assets
