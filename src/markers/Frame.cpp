/*
 * Turns a caller's raw pixels into the upright grey picture, and takes corners back to the
 * caller's rows. The constructor checks every argument once and throws on a bad one, so
 * ToUprightGrey() relies on the size and format without looking again. Corners stay upright until
 * AppendVertices() counts them in the buffer's own order.
 */
#include "markers/Frame.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "markers/Boundary.h"

namespace Vision {
namespace {

// Sample() also reads the right and lower neighbours of a pixel, so it needs two pixels each way.
constexpr int kShortestSide = 2;
constexpr int kLongestSide = 8192;

struct Conversion {
    int bytesPerPixel;
    cv::ColorConversionCodes toGrey;
};

Conversion ConversionOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::BGR: return {3, cv::COLOR_BGR2GRAY};
        case PixelFormat::BGRA: return {4, cv::COLOR_BGRA2GRAY};
        case PixelFormat::RGB: return {3, cv::COLOR_RGB2GRAY};
        case PixelFormat::YUY2: return {2, cv::COLOR_YUV2GRAY_YUY2};
        default: return {4, cv::COLOR_RGBA2GRAY};
    }
}

}  // namespace

bool FrameShape::Contains(const Quad& quad) const {
    // `contains` leaves out the far edges: with a width of 640, x may be 0 but must stay below
    // 639.
    const cv::Rect2f picture(0, 0, size.width - 1, size.height - 1);
    return std::ranges::all_of(quad, [&](cv::Point2f corner) { return picture.contains(corner); });
}

void FrameShape::AppendVertices(const Quad& quad, std::vector<float>& vertices) const {
    for (cv::Point2f corner : quad) {
        vertices.push_back(corner.x);
        // In a bottom-up buffer of 480 rows, upright row 10 is row 469.
        vertices.push_back(lineOrder == LineOrder::BottomTop ? size.height - 1 - corner.y : corner.y);
    }
}

Frame::Frame(const std::uint8_t* data, int width, int height, std::int32_t lineOrder, std::int32_t pixelFormat)
    : data(data),
      shape{{width, height}, AsEnum(lineOrder, LineOrder::BottomTop)},
      format(AsEnum(pixelFormat, PixelFormat::YUY2)) {
    Require(data != nullptr);
    Require(std::min(width, height) >= kShortestSide && std::max(width, height) <= kLongestSide);
    // Two YUY2 pixels share four bytes, so an odd width would split a pair.
    Require(format != PixelFormat::YUY2 || width % 2 == 0);
}

void Frame::ToUprightGrey(cv::Mat1b& grey) const {
    auto* pixels = const_cast<std::uint8_t*>(data);  // cv::Mat has no read-only view
    if (format == PixelFormat::Gray) {
        // Copied even though it is grey already, or the flip below would turn the caller's own
        // rows.
        cv::Mat(shape.size, CV_8UC1, pixels).copyTo(grey);
    } else {
        const Conversion conversion = ConversionOf(format);
        cv::cvtColor(cv::Mat(shape.size, CV_8UC(conversion.bytesPerPixel), pixels), grey, conversion.toGrey);
    }
    if (shape.lineOrder == LineOrder::BottomTop) cv::flip(grey, grey, 0);
}

}  // namespace Vision
