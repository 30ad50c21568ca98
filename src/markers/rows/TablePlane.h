#pragma once

#include "markers/find/MarkerList.h"

namespace Vision {

/// The homography from the picture to the table as seen from straight above, on which the markers are upright unit
/// squares and the middle of the picture is the origin. It needs nothing but one or more markers of equal size.
cv::Matx33f PictureToTable(const MarkerList& markers);

}  // namespace Vision
