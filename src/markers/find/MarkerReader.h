#pragma once

#include <optional>

#include "markers/find/MarkerList.h"

namespace Vision {

/// The marker whose black square is roughly `outline`, with exact corners. No cell is ever corrected: a tile that is
/// missed is found in the next frame, but a misread one gets the child blamed.
std::optional<Marker> ReadMarker(const cv::Mat1b& grey, const Quad& outline);

}  // namespace Vision
