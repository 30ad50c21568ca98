#pragma once

#include <array>
#include <string>
#include <vector>

#include "webcam/Shot.h"
#include "webcam/Tiles.h"

namespace Webcam {

/// How sharp the lens and the camera leave a picture.
struct Sharpness {
    float blur = 0;        ///< As `Shot::blur`.
    float sharpening = 0;  ///< As `Camera::sharpening`.

    /// Such as "sharpened", "sharp" or "blur 1.5".
    std::string Name() const;
};

/// From a camera that sharpens a sharp lens's picture to a lens that is a pixel and a half out of focus.
inline constexpr std::array<Sharpness, 5> kSharpnesses = {{{0, 0.8f}, {0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 0}}};

/// How the markers of a sheet are printed: their ink and paper, the margin of paper around each, in cells, and what
/// lies beyond it, such as a dark desk, a grey card or more paper.
struct Print {
    cv::Vec4b ink = kMarkerBlack;
    cv::Vec4b paper = kMarkerWhite;
    float margin = 1;
    cv::Vec4b beyond = kMarkerWhite;
};

/// Plain markers in rows on white paper, each with its margin, as a webcam above the table takes them. The sharpness
/// is as asked; the rest is drawn from the seed: a slant of up to 10 degrees and a lens that is a little bent (neither
/// when a marker only just fits), uneven light, noise, the colour filter and a good JPEG.
struct MarkerSheet {
    /// A marker is `markerPixels` wide in the middle of the picture. The rows are turned by `turn` degrees and lie at
    /// any place against the pixels.
    MarkerSheet(cv::Size frame, float markerPixels, float turn, Sharpness sharpness, std::uint64_t seed,
                const Print& print = {});

    Image picture;
    std::vector<int> ids;  ///< Of every marker laid, each of which the picture shows whole, margin and all.
    /// Of each marker's black square, in the picture, in the order of `ids`: from its top left corner on the paper,
    /// clockwise there.
    std::vector<std::array<cv::Point2f, 4>> corners;
    Shot shot;
};

/// One or two stand-in tiles, as a phone takes them from close by: their markers from 300 to 500 pixels wide, as far
/// as they fit, and slanted by 20 to 50 degrees. The rest is as on a sheet.
struct CloseUp {
    CloseUp(Sharpness sharpness, std::uint64_t seed, cv::Size frame = {1280, 960});

    Image picture;
    std::vector<int> ids;
    Shot shot;
};

}  // namespace Webcam
