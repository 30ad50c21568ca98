#pragma once

#include <vector>

#include "webcam/Table.h"

namespace Webcam {

/// How a camera looks at a table, and how poor its picture is. As it stands it is a perfect view from above.
struct Shot {
    cv::Size frame{800, 600};
    cv::Point2f target = {};  ///< The place on the table that is in the middle of the picture.
    float zoom = 1;           ///< Pixels of the picture for one of the table, at the target.
    float turn = 0;           ///< Degrees, counter-clockwise.
    float slant = 0;          ///< Degrees away from straight above.
    float slantTowards = 0;   ///< In which direction of the picture, in degrees.
    float blur = 0;           ///< Standard deviation, in pixels.
    float noise = 0;          ///< Standard deviation, of 255.
    float light = 1;          ///< Brightness of the best lit part.
    float shade = 0;          ///< The share of that light which the worst lit part lacks.
    std::uint64_t seed = 1;   ///< Shapes the shade and the noise.

    /// A cheap webcam in a classroom: any turn, a slant of up to 30 degrees, blur, noise and uneven light.
    static Shot Rough(cv::Size frame, Random& random);

    /// Where a place on the table is in the picture.
    cv::Point2f Project(cv::Point2f onTable) const;
    bool Shows(const cv::Rect2f& area) const;

    /// Aims at the area and zooms until it just fits into the picture.
    void Fit(const cv::Rect2f& area);

    Image Photograph(const Table& table) const;
};

/// A picture as the camera screens hand it to the marker library: RGBA bytes, the bottom row first.
std::vector<std::uint8_t> BottomRowFirst(const Image& picture);

}  // namespace Webcam
