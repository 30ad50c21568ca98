#include "markers/find/MarkerReader.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "markers/MarkerCode.h"

namespace Vision {
namespace {

using MarkerCode::kCells;
using MarkerCode::kDataCells;

/// The square and the white margin around it, as rings around the middle cell.
constexpr int kGrid = kCells + 2;
constexpr int kMiddle = kGrid / 2;
constexpr int kMarginRing = kMiddle;
constexpr int kBorderRing = kMiddle - 1;
using Cells = cv::Matx<float, kGrid, kGrid>;

/// Black ink reflects no more than this share of what paper does, even with some glare on it.
constexpr float kBrightestInk = 0.7f;
constexpr float kLeastContrast = 16;

/// On the scale from ink (0) to paper (1), a cell this close to the middle could be either.
constexpr float kDoubt = 0.06f;
constexpr float kSharpening = 0.5f;
constexpr int kMostDarkMarginCells = 6;
constexpr float kLargestGridError = 0.2f;

struct Line {
    cv::Point2f point;
    cv::Point2f direction;
};

cv::Point2f Crossing(const Line& a, const Line& b) {
    return a.point + a.direction * ((b.point - a.point).cross(b.direction) / a.direction.cross(b.direction));
}

/// How far along `outward` the picture turns from dark to light, looking `reach` pixels either way.
float EdgeOffset(const cv::Mat1b& grey, cv::Point2f point, cv::Point2f outward, int reach) {
    float previous = Sample(grey, point - outward * reach);
    float weights = 1;
    float moment = 0;
    for (int offset = 1 - reach; offset <= reach; ++offset) {
        const float brightness = Sample(grey, point + outward * offset);
        const float rise = std::max(0.0f, brightness - previous);
        weights += rise * rise;
        moment += rise * rise * (offset - 0.5f);
        previous = brightness;
    }
    return moment / weights;
}

/// The straight edge that runs near a side of the outline. The ends are left out, because blur rounds them.
Line FitEdge(const cv::Mat1b& grey, cv::Point2f from, cv::Point2f to) {
    constexpr std::array kStations = {-0.35f, -0.25f, -0.15f, -0.05f, 0.05f, 0.15f, 0.25f, 0.35f};
    const cv::Point2f middle = (from + to) / 2;
    const cv::Point2f side = to - from;
    const cv::Point2f outward = TurnedLeft(side) / Length(side);
    const int reach = std::clamp(cvRound(0.7f * Length(side) / kCells), 2, 6);
    float sum = 0;
    float moment = 0;
    float spread = 0;
    for (float station : kStations) {
        const float offset = EdgeOffset(grey, middle + side * station, outward, reach);
        sum += offset;
        moment += offset * station;
        spread += station * station;
    }
    return {middle + outward * (sum / kStations.size()), side + outward * (moment / spread)};
}

Quad SnapToEdges(const cv::Mat1b& grey, Quad quad) {
    std::array<Line, 4> edges;
    for (int i = 0; i < 4; ++i) edges[i] = FitEdge(grey, quad[i], quad[(i + 1) % 4]);
    for (int i = 0; i < 4; ++i) quad[i] = Crossing(edges[(i + 3) % 4], edges[i]);
    return quad;
}

/// Calls `visit(row, column)` for the cells of one ring.
template <class Visit>
void ForRing(int ring, Visit visit) {
    for (int along = -ring; along < ring; ++along) {
        visit(kMiddle - ring, kMiddle + along);
        visit(kMiddle + along, kMiddle + ring);
        visit(kMiddle + ring, kMiddle - along);
        visit(kMiddle - along, kMiddle - ring);
    }
}

cv::Matx33f CellsToPicture(const Quad& quad) {
    return cv::getPerspectiveTransform(Square({kMiddle, kMiddle}, kCells).data(), quad.data());
}

Cells SampleCells(const cv::Mat1b& grey, const Quad& quad) {
    const cv::Matx33f toPicture = CellsToPicture(quad);
    Cells cells;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            for (cv::Point2f spot : Square(cv::Point2f(column, row), 0.25f)) {
                cells(row, column) += Sample(grey, Project(toPicture, spot)) / 4;
            }
        }
    }
    return cells;
}

float RingMean(const Cells& cells, int ring) {
    float sum = 0;
    ForRing(ring, [&](int row, int column) { sum += cells(row, column); });
    return sum / (8 * ring);
}

/// Puts the cells on the scale from ink to paper, under light that may fall off across the marker.
std::optional<Cells> Normalise(Cells cells) {
    const float paper = RingMean(cells, kMarginRing);
    const float ink = RingMean(cells, kBorderRing);
    if (paper - ink < kLeastContrast || ink > kBrightestInk * paper) return {};

    cv::Point2f slope;
    float spread = 0;
    ForRing(kMarginRing, [&](int row, int column) {
        const cv::Point2f place(column - kMiddle, row - kMiddle);
        slope += place * (cells(row, column) / paper);
        spread += place.x * place.x;
    });
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            const float light = 1 + slope.dot(cv::Point2f(column - kMiddle, row - kMiddle)) / spread;
            cells(row, column) = (cells(row, column) / std::max(light, 0.25f) - ink) / (paper - ink);
        }
    }
    return cells;
}

/// Takes back what blur has mixed into a cell from its neighbours.
float Sharpened(const Cells& cells, int row, int column) {
    const float around =
        (cells(row - 1, column) + cells(row + 1, column) + cells(row, column - 1) + cells(row, column + 1)) / 4;
    return cells(row, column) + kSharpening * (cells(row, column) - around);
}

bool HasBorderAndMargin(const Cells& cells) {
    int lightInBorder = 0;
    int darkInMargin = 0;
    ForRing(kBorderRing, [&](int row, int column) { lightInBorder += Sharpened(cells, row, column) > 0.5f; });
    ForRing(kMarginRing, [&](int row, int column) { darkInMargin += cells(row, column) < 0.5f; });
    return lightInBorder == 0 && darkInMargin <= kMostDarkMarginCells;
}

/// A white icon on a dark block can spell an id by chance. But its strokes do not fill the cells of the grid, so that
/// the brightness where four cells meet is not what those cells would give.
bool FollowsGrid(const cv::Mat1b& grey, const Quad& quad, const Cells& cells) {
    const cv::Matx33f toPicture = CellsToPicture(quad);
    float error = 0;
    for (int row = 1; row <= kCells; ++row) {
        for (int column = 1; column <= kCells; ++column) {
            const float actual = Sample(grey, Project(toPicture, cv::Point2f(column + 0.5f, row + 0.5f)));
            const float expected =
                (cells(row, column) + cells(row + 1, column) + cells(row, column + 1) + cells(row + 1, column + 1)) / 4;
            error += (actual - expected) * (actual - expected);
        }
    }
    const float contrast = RingMean(cells, kMarginRing) - RingMean(cells, kBorderRing);
    return std::sqrt(error / (kCells * kCells)) < kLargestGridError * contrast;
}

std::optional<int> ReadUpright(const Cells& cells) {
    constexpr int kFirst = kMiddle - kDataCells / 2;
    int id = 0;
    for (int row = kFirst; row < kFirst + kDataCells; ++row) {
        int word = 0;
        for (int column = kFirst; column < kFirst + kDataCells; ++column) {
            const float level = Sharpened(cells, row, column);
            if (std::abs(level - 0.5f) < kDoubt) return {};
            word = word << 1 | (level > 0.5f);
        }
        const auto digit = std::ranges::find(MarkerCode::kWords, word);
        if (digit == MarkerCode::kWords.end()) return {};
        id = id << 2 | static_cast<int>(digit - MarkerCode::kWords.begin());
    }
    return id;
}

/// The cells as they look when the second corner is taken for the first.
Cells FromNextCorner(const Cells& cells) {
    Cells turned;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) turned(row, column) = cells(column, kGrid - 1 - row);
    }
    return turned;
}

}  // namespace

std::optional<Marker> ReadMarker(const cv::Mat1b& grey, const Quad& outline) {
    Quad corners = SnapToEdges(grey, SnapToEdges(grey, outline));
    if (!FrameShape{grey.size()}.Contains(corners)) return {};

    const Cells brightness = SampleCells(grey, corners);
    std::optional<Cells> cells = Normalise(brightness);
    if (!cells || !HasBorderAndMargin(*cells) || !FollowsGrid(grey, corners, brightness)) return {};
    for (int turn = 0; turn < 4; ++turn) {
        if (const std::optional<int> id = ReadUpright(*cells)) return Marker{*id, corners};
        cells = FromNextCorner(*cells);
        std::ranges::rotate(corners, corners.begin() + 1);
    }
    return {};
}

}  // namespace Vision
