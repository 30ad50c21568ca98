#pragma once

#include <optional>
#include <string>

#include "shell/Utils.h"

/// The level that lies beside the interface, whichever of their two scenes is the active one.
namespace OpenLevel {

/// Outside a level, the name of the active scene.
std::string SceneName();
std::optional<LevelId> Id();
/// Loads the world map, which opens at this level.
void ReturnToMap();

}  // namespace OpenLevel
