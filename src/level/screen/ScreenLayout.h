#pragma once

#include "engine/draw/DrawList.h"

/// How the level's interface shares the screen with the board, in canvas units.
namespace ScreenLayout {

/// The column at the left, with the title and the program.
inline constexpr float kProgramWidth = 370;
/// What the interface takes at each edge: the board is framed within the rest.
inline constexpr Insets kAroundBoard{426, 160, 196, 32};

}  // namespace ScreenLayout
