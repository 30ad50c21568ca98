/*
 * Straightens paper into a picture with one pixel to the millimetre, and looks for the dots of
 * bare cells in it. OfBoard() warps the frame and hands it to the constructor, which makes
 * `brightness`, used by the dot tests, and `detail`, in which slow changes of light cancel out.
 * Places come in as millimetres and are shifted by `firstPixel` before they are sampled.
 */
#include "markers/board/FlatPaper.h"

#include <opencv2/imgproc.hpp>

#include "markers/BoardGeometry.h"

namespace Vision {

using namespace BoardGeometry;

// `firstPixel` is the middle of the first pixel, not its corner: (-6.5, -6.5) for the board.
FlatPaper::FlatPaper(const cv::Mat1b& sharp, const cv::Rect2f& area) : firstPixel(area.tl() + cv::Point2f(0.5f, 0.5f)) {
    constexpr float kGrain = 0.8f;
    constexpr float kSurroundings = 1.6f;
    constexpr float kSameAsSurroundings = 128;
    cv::resize(sharp, brightness, area.size(), 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(brightness, brightness, {}, kGrain);
    cv::GaussianBlur(brightness, detail, {}, kSurroundings);
    // A pixel as bright as its surroundings becomes 128. A level of 100 amid 80 gives 160, and so
    // does 50 amid 40 in half the light.
    cv::divide(brightness, detail, detail, kSameAsSurroundings);
}

FlatPaper FlatPaper::OfBoard(const cv::Mat1b& grey, const cv::Matx33f& boardToPicture, int cellPixels) {
    constexpr float kRim = 7;  // for tokens that lie over the edge of the grid
    const cv::Rect2f area(-kRim, -kRim, kGridWidth + 2 * kRim, kGridHeight + 2 * kRim);
    const float step = kCell / cellPixels;
    const float start = step / 2 - kRim;
    cv::Mat1b straight;
    // The matrix leads from the straight picture to the frame, hence WARP_INVERSE_MAP. With 56
    // pixels to a cell, a step is 0.5 mm and the first pixel's middle lies at -6.75 mm.
    cv::warpPerspective(grey, straight, boardToPicture * cv::Matx33f(step, 0, start, 0, step, start, 0, 0, 1),
                        area.size() / step, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return {straight, area};
}

/// The dots on a large token are as far off the middle of their cells as the token lies crooked.
bool FlatPaper::ShowsDotNear(cv::Point2f place) const {
    // In units of the dot's radius: 49 places, up to 7.5 mm off each way. Zero comes first, so a
    // dot in its proper place ends the search at once.
    constexpr std::array kOffsets = {0.0f, -1.0f, 1.0f, -2.0f, 2.0f, -3.0f, 3.0f};
    for (float y : kOffsets) {
        for (float x : kOffsets) {
            if (ShowsDotAt(place + cv::Point2f(x, y) * kDotRadius)) return true;
        }
    }
    return false;
}

bool FlatPaper::ShowsDotAt(cv::Point2f place) const {
    constexpr int kSpokes = 12;
    constexpr float kEvenness = 0.8f;
    constexpr float kBrightestDot = 0.8f;
    const float dot = Sample(brightness, place - firstPixel);
    float darkest = 255;
    float brightest = 0;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const float angle = static_cast<float>(CV_2PI) * spoke / kSpokes;
        const cv::Point2f outward(std::cos(angle), std::sin(angle));
        for (float radius : {0.65f * kPlainGroundRadius, 0.85f * kPlainGroundRadius}) {
            const float ground = Sample(brightness, place - firstPixel + outward * radius);
            darkest = std::min(darkest, ground);
            brightest = std::max(brightest, ground);
            // This can be judged before all spokes are read, as `darkest` only falls and
            // `brightest` only rises. Ground between 170 and 200 is even enough, since the limit
            // is 160, and the dot must then be below 136.
            if (darkest < kEvenness * brightest || dot >= kBrightestDot * darkest) return false;
        }
    }
    return true;
}

}  // namespace Vision
