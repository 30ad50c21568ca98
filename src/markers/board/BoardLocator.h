#pragma once

#include <optional>

#include "markers/find/MarkerList.h"

namespace Vision {

/// The homography from the board's millimetres to the picture. It takes well over half of the edge markers, lying as
/// they are printed: a hand over some does no harm, and half a board is no board.
std::optional<cv::Matx33f> LocateBoard(const std::vector<Marker>& markers);

}  // namespace Vision
