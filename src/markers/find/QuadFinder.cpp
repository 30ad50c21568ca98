#include "markers/find/QuadFinder.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <optional>

namespace Vision {
namespace {

constexpr int kShortestSide = 8;

/// Every marker crosses one of these rows, while most specks of noise lie between them.
constexpr int kSearchedRowStep = 6;

/// The surroundings of a pixel are a window in a thumbnail, which costs next to nothing to blur.
constexpr int kThumbnailScale = 4;
constexpr int kWindowsPerPicture = 24;

/// A pixel is dark when it is below this share of its surroundings by more than a camera's noise.
constexpr double kDarkShare = 0.92;
constexpr double kNoiseAllowance = 6;

constexpr std::uint8_t kLight = 0;
constexpr std::uint8_t kTraced = 1;
constexpr std::uint8_t kDark = 255;

/// Clockwise from the east.
const std::array<cv::Point, 8> kNeighbours = {{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr int kWest = 4;

template <class Measure>
cv::Point Farthest(const std::vector<cv::Point>& outline, Measure measure) {
    return *std::ranges::max_element(outline, {}, measure);
}

/// The corners of a quad are the ends of its longest diagonal and the points farthest from that on either side.
Quad ExtremeCorners(const std::vector<cv::Point>& outline) {
    const auto farthestFrom = [&](cv::Point from) {
        return Farthest(outline, [&](cv::Point point) { return (point - from).dot(point - from); });
    };
    const cv::Point first = farthestFrom(outline.front());
    const cv::Point opposite = farthestFrom(first);
    const auto leftOfDiagonal = [&](cv::Point point) { return (point - first).cross(opposite - first); };
    return {first, Farthest(outline, leftOfDiagonal), opposite,
            Farthest(outline, [&](cv::Point point) { return -leftOfDiagonal(point); })};
}

bool CouldBeSquare(const Quad& quad) {
    std::array<float, 4> sides;
    for (int i = 0; i < 4; ++i) sides[i] = Length(quad[(i + 1) % 4] - quad[i]);
    const auto [shortest, longest] = std::ranges::minmax(sides);
    return shortest >= kShortestSide && longest <= 2.2f * shortest;
}

std::optional<Quad> FitQuad(const std::vector<cv::Point>& outline) {
    if (outline.size() < 3 * kShortestSide) return {};
    const double enclosed = cv::contourArea(outline, true);  // negative around a hole
    if (enclosed < kShortestSide * kShortestSide) return {};
    // However it is turned, a square fills at least half of its bounds: a quick way to pass over letters and scraps.
    const cv::Rect bounds = cv::boundingRect(outline);
    if (enclosed < 0.4 * bounds.area()) return {};
    const Quad quad = ExtremeCorners(outline);
    const double fill = enclosed / Area(quad);  // above 1 where blur has rounded the corners
    if (fill < 0.8 || fill > 1.35 || !CouldBeSquare(quad)) return {};
    return quad;
}

}  // namespace

std::vector<Quad> QuadFinder::Find(const cv::Mat1b& grey) {
    std::vector<Quad> quads;
    if (std::min(grey.cols, grey.rows) < kShortestSide) return quads;
    MarkDarkPixels(grey);
    for (int y = 1; y < mask.rows; y += kSearchedRowStep) {
        const std::uint8_t* row = mask[y];
        for (int x = 1; x < mask.cols; ++x) {
            if (row[x] != kDark || row[x - 1] != kLight) continue;
            TraceOutline({x, y});
            if (const std::optional<Quad> quad = FitQuad(outline)) quads.push_back(*quad);
        }
    }
    return quads;
}

void QuadFinder::MarkDarkPixels(const cv::Mat1b& grey) {
    const int window = std::max(5, std::min(grey.cols, grey.rows) / kThumbnailScale / kWindowsPerPicture) | 1;
    cv::resize(grey, thumbnail, grey.size() / kThumbnailScale, 0, 0, cv::INTER_LINEAR);
    cv::blur(thumbnail, thumbnail, {window, window});
    thumbnail.convertTo(thumbnail, -1, kDarkShare, -kNoiseAllowance);
    // Each level holds for its block of pixels. The levels change too slowly across a marker for a smoother step to
    // matter, and where two markers touch at a corner, a step lets a block of light come between them.
    cv::resize(thumbnail, darkBelow, grey.size(), 0, 0, cv::INTER_NEAREST);
    cv::compare(grey, darkBelow, mask, cv::CMP_LT);
    cv::rectangle(mask, cv::Rect({}, mask.size()), kLight);  // so that no outline leaves the picture
}

/// Walks around the shape with the light side on the left hand, from a pixel whose western neighbour is light.
void QuadFinder::TraceOutline(cv::Point start) {
    outline.clear();
    // The step to each neighbour in memory, each twice over, so that a turn needs no remainder.
    std::array<int, 16> steps;
    for (int way = 0; way < 16; ++way) {
        const cv::Point neighbour = kNeighbours[way % 8];
        steps[way] = neighbour.y * static_cast<int>(mask.step) + neighbour.x;
    }
    std::uint8_t* const first = &mask(start);
    std::uint8_t* pixel = first;
    cv::Point at = start;
    int lightSide = kWest;
    int firstHeading = -1;
    while (true) {
        int turn = 1;
        while (turn < 8 && pixel[steps[lightSide + turn]] == kLight) ++turn;
        const int heading = (lightSide + turn) % 8;
        if (turn == 8 || (pixel == first && heading == firstHeading)) return;
        if (firstHeading < 0) firstHeading = heading;
        outline.push_back(at);
        // Only a western edge can start a trace. One of another outline, across a thin line, must stay fresh.
        if ((kWest - lightSide + 8) % 8 < turn) *pixel = kTraced;
        pixel += steps[heading];
        at += kNeighbours[heading];
        lightSide = (heading + (heading % 2 == 0 ? 6 : 5)) % 8;
    }
}

}  // namespace Vision
