#pragma once

#include <cstdint>

// The values that cross the C interface as 32-bit integers. The library and its binding both read them here.
namespace Orvani::Markers {

/// Only `Aruco` markers are printed; a detector set to another type finds nothing.
enum class MarkerType : std::int32_t { Aruco, Frame, Basic };

enum class DetectionMode : std::int32_t {
    None,      ///< Lists every marker and returns their number.
    Positive,  ///< Lists the allowed markers and returns their number.
    Negative,  ///< Lists the allowed markers and returns the number of forbidden ones.
};

/// Which row of the picture comes first in memory.
enum class LineOrder : std::int32_t { TopBottom, BottomTop };

enum class PixelFormat : std::int32_t { Gray, BGR, BGRA, RGB, RGBA, YUY2 };

enum class BasicTokenType : std::int32_t {
    None,
    BigPlayground,
    BigWater,
    Vorrin,
    Hill,
    Obstacle,
    Bridge,
    Checkpoint,
    Snail,
    Feather,
    Water,
    Ice,
};

/// What a detection or a scan returns when it could not look at the frame at all.
inline constexpr std::int32_t kRefused = -1;

}  // namespace Orvani::Markers
