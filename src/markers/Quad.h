#pragma once

#include <array>
#include <opencv2/core.hpp>

namespace Vision {

/// Four corners, clockwise in the upright picture. Where the thing has a top, its top left corner comes first.
using Quad = std::array<cv::Point2f, 4>;

inline cv::Point2f Centre(const Quad& quad) {
    return (quad[0] + quad[1] + quad[2] + quad[3]) / 4;
}

/// The mean of the top and the bottom side, from left to right.
inline cv::Point2f Across(const Quad& quad) {
    return (quad[1] - quad[0] + quad[2] - quad[3]) / 2;
}

/// The mean of the left and the right side, from top to bottom.
inline cv::Point2f Down(const Quad& quad) {
    return (quad[3] - quad[0] + quad[2] - quad[1]) / 2;
}

inline float Area(const Quad& quad) {
    return static_cast<float>(Across(quad).cross(Down(quad)));
}

inline float Length(cv::Point2f vector) {
    return std::sqrt(vector.dot(vector));
}

/// A quarter turn counter-clockwise, as seen in the picture.
inline cv::Point2f TurnedLeft(cv::Point2f vector) {
    return {vector.y, -vector.x};
}

inline Quad Parallelogram(cv::Point2f first, cv::Point2f across, cv::Point2f down) {
    return {first, first + across, first + across + down, first + down};
}

inline Quad Square(cv::Point2f centre, float side) {
    return Parallelogram(centre - cv::Point2f(side, side) / 2, {side, 0}, {0, side});
}

/// Written out, since a general product of matrices costs many times as much, and a marker is read at hundreds of
/// points.
inline cv::Point2f Project(const cv::Matx33f& homography, cv::Point2f point) {
    const auto row = [&](int i) { return homography(i, 0) * point.x + homography(i, 1) * point.y + homography(i, 2); };
    const float depth = row(2);
    return {row(0) / depth, row(1) / depth};
}

inline Quad Project(const cv::Matx33f& homography, Quad quad) {
    for (cv::Point2f& corner : quad) corner = Project(homography, corner);
    return quad;
}

}  // namespace Vision
