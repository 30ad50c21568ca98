#include "markers/find/QuadFinder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <tuple>
#include <utility>

namespace Vision {
namespace {

constexpr int kShortestSide = 8;
constexpr std::size_t kLeastOutline = 3 * kShortestSide;

/// Every marker crosses one of these rows, while most specks of noise lie between them.
constexpr int kSearchedRowStep = 6;

/// The surroundings of a pixel are a window in a thumbnail, which costs next to nothing to blur.
constexpr int kThumbnailScale = 4;
constexpr int kWindowsPerPicture = 24;

/// A pixel is dark when it is below this share of its surroundings by more than a camera's noise.
constexpr double kDarkShare = 0.92;
constexpr double kNoiseAllowance = 6;

/// A second look takes a level between the darkest and the lightest of the surroundings, where they are this many
/// levels apart: a dim classroom leaves ink and paper only 24 levels apart. The thumbnail smooths most of the grain of
/// plain paper or a plain desk to less; what it leaves costs only a few specks to trace, which read as no marker.
constexpr int kLeastRange = 16;
/// The level lies this share of the way up from the darkest. Where two dark squares meet at a corner, blur leaves the
/// pixels between them halfway from dark to light, and a level below halfway keeps the squares apart.
constexpr double kSecondLookShare = 0.4;
/// The markers read are left out of it, and a little beyond their corners, where a neighbour may touch them.
constexpr float kReadReach = 1.15f;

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
    // Both sides of the diagonal in one pass.
    cv::Point left = outline.front();
    cv::Point right = outline.front();
    double mostLeft = leftOfDiagonal(left);
    double mostRight = mostLeft;
    for (cv::Point point : outline) {
        const double side = leftOfDiagonal(point);
        if (side > mostLeft) std::tie(left, mostLeft) = std::pair(point, side);
        if (side < mostRight) std::tie(right, mostRight) = std::pair(point, side);
    }
    return {first, left, opposite, right};
}

bool CouldBeSquare(const Quad& quad) {
    std::array<float, 4> sides;
    for (int i = 0; i < 4; ++i) sides[i] = Length(quad[(i + 1) % 4] - quad[i]);
    const auto [shortest, longest] = std::ranges::minmax(sides);
    return shortest >= kShortestSide && longest <= 2.2f * shortest;
}

/// `longest` is the most steps round a square that fits into the picture.
std::optional<Quad> FitQuad(const Outline& outline, std::size_t longest) {
    if (outline.points.size() < kLeastOutline || outline.points.size() > longest) return {};
    const cv::Rect& bounds = outline.bounds;
    if (std::min(bounds.width, bounds.height) < kShortestSide) return {};
    const double enclosed = outline.enclosed;
    // However it is turned, a square fills at least half of its bounds: a quick way to pass over letters and scraps.
    if (enclosed < kShortestSide * kShortestSide || enclosed < 0.4 * bounds.area()) return {};
    const Quad quad = ExtremeCorners(outline.points);
    const double fill = enclosed / Area(quad);  // above 1 where blur has rounded the corners
    if (fill < 0.8 || fill > 1.35 || !CouldBeSquare(quad)) return {};
    return quad;
}

}  // namespace

std::vector<Quad> QuadFinder::Find(const cv::Mat1b& grey) {
    if (std::min(grey.cols, grey.rows) < kShortestSide) return {};
    window = std::max(5, std::min(grey.cols, grey.rows) / kThumbnailScale / kWindowsPerPicture) | 1;
    cv::resize(grey, thumbnail, grey.size() / kThumbnailScale, 0, 0, cv::INTER_LINEAR);
    cv::blur(thumbnail, levels, {window, window});
    levels.convertTo(levels, -1, kDarkShare, -kNoiseAllowance);
    MarkDarkPixels(grey);
    return TraceQuads();
}

std::vector<Quad> QuadFinder::LookAgain(const cv::Mat1b& grey, const std::vector<Quad>& read) {
    if (std::min(grey.cols, grey.rows) < kShortestSide || grey.size() != mask.size()) return {};
    const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, {window, window});
    cv::erode(thumbnail, darkest, square);
    cv::dilate(thumbnail, lightest, square);
    cv::addWeighted(darkest, 1 - kSecondLookShare, lightest, kSecondLookShare, 0, levels);
    cv::subtract(lightest, darkest, lightest);
    levels.setTo(0, lightest < kLeastRange);
    MarkDarkPixels(grey);
    for (const Quad& quad : read) {
        const cv::Point2f centre = Centre(quad);
        std::array<cv::Point, 4> around;
        for (int i = 0; i < 4; ++i) around[i] = centre + (quad[i] - centre) * kReadReach;
        cv::fillConvexPoly(mask, around.data(), around.size(), kLight);
    }
    return TraceQuads();
}

void QuadFinder::MarkDarkPixels(const cv::Mat1b& grey) {
    // Each level holds for its block of pixels. The levels change too slowly across a marker for a smoother step to
    // matter, and where two markers touch at a corner, a step lets a block of light come between them. Spreading a
    // row of levels, and copying it to the rows of its block, costs a small part of a general resize.
    darkBelow.create(grey.size());
    blocks.clear();
    for (int x = 0; x < grey.cols; ++x) {
        const int column = x * levels.cols / grey.cols;
        if (blocks.empty() || blocks.back().column != column) blocks.push_back({x, 0, column});
        ++blocks.back().width;
    }
    const bool evenBlocks = grey.cols == kThumbnailScale * levels.cols;
    int previous = -1;
    for (int y = 0; y < grey.rows; ++y) {
        std::uint8_t* below = darkBelow[y];
        const int row = y * levels.rows / grey.rows;
        if (row == previous) {
            std::copy_n(darkBelow[y - 1], grey.cols, below);
            continue;
        }
        const std::uint8_t* level = levels[row];
        if (evenBlocks) {  // as a picture of a width that four divides has them, in a loop that a compiler vectorises
            for (int column = 0; column < levels.cols; ++column) {
                const std::uint32_t four = level[column] * 0x01010101u;
                std::memcpy(below + kThumbnailScale * column, &four, sizeof four);
            }
        } else {
            for (const Block& block : blocks) {
                std::fill_n(below + block.start, block.width, level[block.column]);
            }
        }
        previous = row;
    }
    cv::compare(grey, darkBelow, mask, cv::CMP_LT);
    // So that no outline leaves the picture.
    mask.row(0).setTo(kLight);
    mask.row(mask.rows - 1).setTo(kLight);
    for (int y = 1; y < mask.rows - 1; ++y) mask(y, 0) = mask(y, mask.cols - 1) = kLight;
}

std::vector<Quad> QuadFinder::TraceQuads() {
    // An outline starts at a dark pixel whose western neighbour is light, and a row is looked at eight pixels to a
    // word. A light pixel is 0, a traced one 1 and a dark one 255: the lowest bit of a byte tells light, the highest
    // dark.
    static_assert(std::endian::native == std::endian::little && kLight == 0 && kTraced == 1 && kDark == 255);
    constexpr int kWord = sizeof(std::uint64_t);
    constexpr std::uint64_t kLowBits = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = kLowBits << 7;
    const auto load = [](const std::uint8_t* bytes) {
        std::uint64_t word;
        std::memcpy(&word, bytes, kWord);
        return word;
    };
    std::vector<Quad> quads;
    const std::size_t longest = 6 * std::min(mask.rows, mask.cols);
    for (int y = 1; y < mask.rows; y += kSearchedRowStep) {
        const std::uint8_t* row = mask[y];
        const auto startAt = [&](int x) {
            TraceOutline({x, y});
            if (const std::optional<Quad> quad = FitQuad(outline, longest)) {
                quads.push_back(*quad);
            } else if (pinches.size() >= 2) {
                FitLoops(longest, quads);
            }
        };
        std::uint64_t lightBefore = row[0] == kLight;
        int x = 1;
        for (; x + kWord <= mask.cols; x += kWord) {
            const std::uint64_t light = ~load(row + x) & kLowBits;
            const std::uint64_t lightWest = (light << 8 | lightBefore) << 7;
            std::uint64_t starts = load(row + x) & kHighBits & lightWest;
            while (starts != 0) {
                const int at = std::countr_zero(starts) / 8;
                startAt(x + at);
                // A trace may have taken dark pixels further along, but never makes one light.
                const std::uint64_t done = (std::uint64_t{2} << (8 * at + 7)) - 1;
                starts = load(row + x) & kHighBits & lightWest & ~done;
            }
            lightBefore = light >> (8 * kWord - 8);
        }
        for (; x < mask.cols; ++x) {
            if (row[x] == kDark && row[x - 1] == kLight) startAt(x);
        }
    }
    return quads;
}

/// Where two dark shapes touch at a corner, an outline crosses that corner into the one, goes round it and crosses
/// back.
void QuadFinder::FitLoops(std::size_t longest, std::vector<Quad>& quads) {
    const std::vector<cv::Point>& points = outline.points;
    const int steps = static_cast<int>(points.size());
    // Each corner where two shapes touch is crossed twice, there and back, unless the shapes also meet elsewhere.
    crossings.clear();
    for (const int step : pinches) {
        const cv::Point from = points[step];
        const cv::Point to = points[(step + 1) % steps];
        const bool forwards = std::pair(from.y, from.x) < std::pair(to.y, to.x);
        crossings.push_back({forwards ? from : to, forwards ? to : from, step});
    }
    std::ranges::sort(crossings, {}, [](const Crossing& crossing) {
        return std::tuple(crossing.lower.y, crossing.lower.x, crossing.upper.y, crossing.upper.x, crossing.step);
    });
    // The steps from a corner there to the corner back go round the shape beyond it, and start where it does.
    loops.clear();
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        const Crossing& there = crossings[i];
        const Crossing& back = crossings[i + 1];
        if (there.lower != back.lower || there.upper != back.upper) continue;
        loops.push_back({there.step + 1, back.step});
        ++i;
    }
    if (loops.empty()) return;
    loops.push_back({0, steps});  // the rest
    std::ranges::sort(loops, {}, [](const Loop& loop) { return std::pair(loop.begin, -loop.end); });
    // Loops nest, and what the loops inside one leave of its steps is its shape.
    nesting.clear();
    for (Loop& loop : loops) {
        while (!nesting.empty() && loops[nesting.back()].end <= loop.begin) nesting.pop_back();
        if (!nesting.empty()) {
            Loop& around = loops[nesting.back()];
            if (loop.end > around.end) continue;  // crossings that do not nest belong to no loop
            loop.around = nesting.back();
            around.largestInside = std::max(around.largestInside, loop.end - loop.begin);
        }
        nesting.push_back(static_cast<int>(&loop - loops.data()));
    }
    for (std::size_t index = 0; index < loops.size(); ++index) {
        const Loop& loop = loops[index];
        // The rest, without loops too short to be shapes, is the outline that was no quad.
        if ((index == 0 && loop.largestInside < int(kLeastOutline)) || (index > 0 && loop.around < 0)) continue;
        const auto eachInside = [&](auto visit) {
            for (std::size_t inside = index + 1; inside < loops.size() && loops[inside].begin < loop.end; ++inside) {
                if (loops[inside].around == int(index)) visit(loops[inside]);
            }
        };
        std::size_t size = loop.end - loop.begin;
        eachInside([&](const Loop& inside) { size -= inside.end - inside.begin; });
        if (size < kLeastOutline || size > longest) continue;
        std::vector<cv::Point>& shape = piece.points;
        shape.clear();
        int step = loop.begin;
        eachInside([&](const Loop& inside) {
            shape.insert(shape.end(), points.begin() + step, points.begin() + inside.begin);
            step = inside.end;
        });
        shape.insert(shape.end(), points.begin() + step, points.begin() + loop.end);
        long twiceEnclosed = 0;
        cv::Point least = shape.front();
        cv::Point most = least;
        cv::Point at = shape.back();
        for (const cv::Point next : shape) {
            twiceEnclosed += long(at.x) * next.y - long(next.x) * at.y;
            least = {std::min(least.x, next.x), std::min(least.y, next.y)};
            most = {std::max(most.x, next.x), std::max(most.y, next.y)};
            at = next;
        }
        piece.bounds = cv::Rect(least, most + cv::Point(1, 1));
        piece.enclosed = 0.5 * double(twiceEnclosed);
        if (const std::optional<Quad> quad = FitQuad(piece, longest)) quads.push_back(*quad);
    }
}

/// Walks around the shape with the light side on the left hand, from a pixel whose western neighbour is light, and
/// measures its bounds and the area that it encloses on the way.
void QuadFinder::TraceOutline(cv::Point start) {
    std::vector<cv::Point>& points = outline.points;
    points.clear();
    // The step to each neighbour in memory, each twice over, so that a turn needs no remainder.
    std::array<int, 16> steps;
    for (int way = 0; way < 16; ++way) {
        const cv::Point neighbour = kNeighbours[way % 8];
        steps[way] = neighbour.y * static_cast<int>(mask.step) + neighbour.x;
    }
    std::uint8_t* const first = &mask(start);
    std::uint8_t* pixel = first;
    cv::Point at = start;
    cv::Point least = start;
    cv::Point most = start;
    long twiceEnclosed = 0;
    int lightSide = kWest;
    int firstHeading = -1;
    pinches.clear();
    while (true) {
        int turn = 1;
        while (turn < 8 && pixel[steps[lightSide + turn]] == kLight) ++turn;
        const int heading = (lightSide + turn) % 8;
        if (turn == 8 || (pixel == first && heading == firstHeading)) break;
        if (firstHeading < 0) firstHeading = heading;
        points.push_back(at);
        // The neighbour before the heading is light. With the one after it, the step crosses a corner where two shapes
        // may touch.
        if (heading % 2 == 1 && pixel[steps[heading + 1]] == kLight) pinches.push_back(int(points.size()) - 1);
        // Only a western edge can start a trace. One of another outline, across a thin line, must stay fresh.
        if ((kWest - lightSide + 8) % 8 < turn) *pixel = kTraced;
        pixel += steps[heading];
        const cv::Point next = at + kNeighbours[heading];
        twiceEnclosed += long(at.x) * next.y - long(next.x) * at.y;
        at = next;
        least = {std::min(least.x, at.x), std::min(least.y, at.y)};
        most = {std::max(most.x, at.x), std::max(most.y, at.y)};
        lightSide = (heading + (heading % 2 == 0 ? 6 : 5)) % 8;
    }
    // A single pixel has no steps; otherwise the last step came back to the start.
    outline.bounds = cv::Rect(least, most + cv::Point(1, 1));
    outline.enclosed = 0.5 * double(twiceEnclosed);  // negative around a hole
}

}  // namespace Vision
