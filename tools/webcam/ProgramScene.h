#pragma once

#include <optional>

#include "webcam/Sheets.h"
#include "webcam/Tiles.h"

namespace Webcam {

/// A random program of stand-in tiles on a cluttered table, as long as fits into a rough 800 x 600 picture.
struct ProgramScene {
    /// `markerPixels` is the width of a marker in the middle of the picture, before the slant shortens it, unless a
    /// single tile would not fit into the picture at that width.
    /// A sharpness, when given, takes the place of the rough camera's own.
    ProgramScene(float markerPixels, std::uint64_t seed, std::optional<Sharpness> sharpness = {});

    Program program;
    Image picture;
};

}  // namespace Webcam
