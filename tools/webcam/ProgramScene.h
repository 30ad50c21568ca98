#pragma once

#include "webcam/Tiles.h"

namespace Webcam {

/// A random program of stand-in tiles on a cluttered table, as long as fits into a rough 800 x 600 picture.
struct ProgramScene {
    /// `markerPixels` is the width of a marker in the middle of the picture, before the slant shortens it, unless a
    /// single tile would not fit into the picture at that width.
    ProgramScene(float markerPixels, std::uint64_t seed);

    Program program;
    Image picture;
};

}  // namespace Webcam
