#pragma once

#include <vector>

#include "webcam/Table.h"

namespace Webcam {

/// What a camera does between its sensor and the picture that it hands out. As it stands, nothing.
struct Camera {
    /// A filter of one colour over each pixel of the sensor, in squares of red, green, green and blue; the camera
    /// guesses the other two colours of a pixel from its neighbours.
    bool mosaic = false;
    float sharpening = 0;        ///< How much of the finest detail the camera adds once more, halos and all.
    float sharpeningRadius = 1;  ///< Of the blur that tells the detail from the rest, in pixels.
    int quality = 0;             ///< Of the JPEG that it hands out, from 1 to 100; 0 hands out the picture itself.
};

/// How a camera looks at a table, and how poor its picture is. As it stands it is a perfect view from above, sharp to
/// the pixel: each pixel holds the mean of the light that falls on it, in the levels that a screen shows.
struct Shot {
    cv::Size frame{800, 600};
    cv::Point2f target = {};  ///< The place on the table that is in the middle of the picture.
    float zoom = 1;           ///< Pixels of the picture for one of the table, at the target.
    float turn = 0;           ///< Degrees, counter-clockwise.
    float slant = 0;          ///< Degrees away from straight above.
    float slantTowards = 0;   ///< In which direction of the picture, in degrees.
    float barrel = 0;         ///< The lens's: the corners show what lies this share farther out, the middle is true.
    float blur = 0;           ///< Of the lens: standard deviation, in pixels.
    float noise = 0;          ///< Of the sensor: standard deviation at mid grey, of 255; more in the dark.
    float light = 1;          ///< Brightness of the best lit part: the share of the light that reaches it.
    float shade = 0;          ///< The share of that light which the worst lit part lacks.
    Camera camera = {};
    std::uint64_t seed = 1;  ///< Shapes the shade and the noise.

    /// A cheap webcam in a classroom: any turn, a slant of up to 30 degrees, a lens that is a little bent and from
    /// sharp to blurred, noise, uneven light, and a camera that fills in colours, often sharpens and compresses hard.
    static Shot Rough(cv::Size frame, Random& random);

    /// Where a place on the table is in the picture.
    cv::Point2f Project(cv::Point2f onTable) const;
    bool Shows(const cv::Rect2f& area) const;

    /// Aims at the area and zooms until it just fits into the picture.
    void Fit(const cv::Rect2f& area);

    /// Takes the picture in the order that light takes: through the lens, onto the sensor, through the camera.
    Image Photograph(const Table& table) const;
};

/// A picture as the camera screens hand it to the marker library: RGBA bytes, the bottom row first.
std::vector<std::uint8_t> BottomRowFirst(const Image& picture);

}  // namespace Webcam
