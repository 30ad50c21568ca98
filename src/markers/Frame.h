#pragma once

#include <functional>
#include <vector>

#include "markers/Quad.h"
#include "markers/Types.h"

namespace Vision {

using Orvani::Markers::kRefused;
using Orvani::Markers::LineOrder;
using Orvani::Markers::PixelFormat;

/// The size and line order of a frame. The library works on the upright picture; only results go back to the rows of
/// the caller's buffer.
struct FrameShape {
    cv::Size size;
    LineOrder lineOrder = LineOrder::TopBottom;

    bool Contains(const Quad& quad) const;

    /// Appends the corners as x, y pairs that count rows as they lie in the buffer.
    void AppendVertices(const Quad& quad, std::vector<float>& vertices) const;
};

/// A caller's pixel buffer, which is neither copied nor changed.
class Frame {
public:
    /// Refuses what cannot be a picture.
    Frame(const std::uint8_t* data, int width, int height, std::int32_t lineOrder, std::int32_t pixelFormat);

    const FrameShape& Shape() const { return shape; }

    /// Reuses the memory of `grey` while the size stays the same.
    void ToUprightGrey(cv::Mat1b& grey) const;

private:
    const std::uint8_t* data;
    FrameShape shape;
    PixelFormat format;
};

/// The brightness between pixels, with each pixel's level taken as `value` gives it. Outside the picture its edge goes
/// on. A marker is read at a thousand points or so, where a call costs more than the sum.
template <class Value = std::identity>
[[gnu::always_inline]] inline float Sample(const cv::Mat1b& grey, cv::Point2f point, Value value = {}) {
    // With the limit first, a coordinate that is not a number gives the limit too.
    const float x = std::min(grey.cols - 1.01f, std::max(0.0f, point.x));
    const float y = std::min(grey.rows - 1.01f, std::max(0.0f, point.y));
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const std::uint8_t* above = grey[row] + column;
    const std::uint8_t* below = grey[row + 1] + column;
    const float upper = float(value(above[0])) + (float(value(above[1])) - float(value(above[0]))) * (x - column);
    const float lower = float(value(below[0])) + (float(value(below[1])) - float(value(below[0]))) * (x - column);
    return upper + (lower - upper) * (y - row);
}

}  // namespace Vision
