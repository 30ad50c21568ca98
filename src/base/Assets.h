#pragma once

#include <string>
#include <string_view>

namespace Assets {

/// Where a file or folder of assets/ lies, from any working directory.
std::string Path(std::string_view name);
/// The folder that `Path` answers from. Tests point it at a copy of the assets that they damage.
std::string Root();
void SetRoot(std::string folder);

}  // namespace Assets
