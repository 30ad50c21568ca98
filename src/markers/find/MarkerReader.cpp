#include "markers/find/MarkerReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <optional>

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
constexpr int kFirstData = kMiddle - kDataCells / 2;
using Cells = cv::Matx<float, kGrid, kGrid>;

/// Levels between ink and paper: a dim classroom and a cheap webcam leave little more.
constexpr float kLeastContrast = 10;

/// On the scale from ink (0) to paper (1), a cell this close to the middle could be either.
constexpr float kDoubt = 0.06f;
/// Where a cell is narrower than two pixels, a corner found a fraction of a pixel off moves the grid by much of a cell,
/// and noise and blur leave cells between ink and paper. There a reading must hold against the nearest other id, that
/// of another word in one row or of the marker taken in another turn, by this share of the way from ink to paper, and
/// by this many times the scatter of the border's cells.
constexpr float kFinestCell = 2;
constexpr float kLeastEvidence = 0.25f;
constexpr float kNoiseEvidence = 2;
/// A tile cut close, touching another or lying on a dark desk has little margin, but the outline that was traced
/// shows that at least some of it is lighter than the border. The margin ring has 32 cells; where more of them are
/// dark, a dark desk around a thin margin reads as ids that are not there.
struct MarginRule {
    float dark;  ///< on the scale from ink to paper
    int mostDarkCells;
};
constexpr MarginRule kAnyMargin{0.2f, 16};
/// Plain stripes are a key cap's bar as often as a marker, so they need the margin that a printed tile has.
constexpr MarginRule kStripesMargin{0.5f, 6};
/// The margin is taken for the paper that the light falls on only where it is all this close to the paper within.
constexpr float kPlainMargin = 0.75f;

/// How far, as a root mean square over a cell on the scale from ink to paper, a marker may look from its cells; and
/// how much further for each pixel less in a cell, since a corner found a pixel off does more harm there.
constexpr float kLargestMisfit = 0.25f;
constexpr float kCoarseMisfit = 1.1f;
/// Plain stripes, which key caps and bold letters show, may stray only this share as far.
constexpr float kStripesStrictness = 0.6f;
/// Within this share of the way from ink to paper, the ideal is taken for ink, and as near paper, for paper.
constexpr float kSure = 0.02f;
/// In cells: even the sharpest picture mixes a little of each cell into the next.
constexpr float kLeastBlur = 0.05f;
/// Pixels that a corner may be off; and cells that the grid may stray within a marker, where a lens bends it or the
/// paper is not flat.
constexpr float kStray = 0.6f;
constexpr float kStrayCells = 0.15f;

/// The power that turns a level into what is read: a camera's curve is about 2.2.
constexpr float kCurve = 1.5f;

/// A camera hands out its levels on a curve, but a lens blurs light, so that a white cell spreads further into a black
/// one than the levels show. Blur that comes after the curve, as a camera or a program shrinks a picture, mixes levels
/// instead. Markers are read on a curve between the two, which reads both.
const std::array<float, 256> kLight = [] {
    std::array<float, 256> light;
    for (int level = 0; level < 256; ++level) light[level] = 255 * std::pow(level / 255.0f, kCurve);
    return light;
}();

float LevelOf(float light) {
    return 255 * std::pow(std::max(light, 0.0f) / 255, 1 / kCurve);
}

/// The light between pixels.
[[gnu::always_inline]] inline float SampleLight(const cv::Mat1b& grey, cv::Point2f point) {
    return Sample(grey, point, [](std::uint8_t level) { return kLight[level]; });
}

struct Line {
    cv::Point2f point;
    cv::Point2f direction;
};

cv::Point2f Crossing(const Line& a, const Line& b) {
    return a.point + a.direction * ((b.point - a.point).cross(b.direction) / a.direction.cross(b.direction));
}

/// Where along `outward` the picture turns from dark to light, looking `reach` pixels either way, and how widely the
/// turn is spread.
struct Step {
    float offset;
    float spread;  ///< The variance of where the brightness rises, in square pixels.
};

Step MeasureStep(const cv::Mat1b& grey, cv::Point2f point, cv::Point2f outward, int reach) {
    float previous = SampleLight(grey, point - outward * reach);
    float weights = 1;
    float moment = 0;
    float square = 0;
    for (int offset = 1 - reach; offset <= reach; ++offset) {
        const float brightness = SampleLight(grey, point + outward * offset);
        const float rise = std::max(0.0f, brightness - previous);
        const float at = offset - 0.5f;
        weights += rise * rise;
        moment += rise * rise * at;
        square += rise * rise * at * at;
        previous = brightness;
    }
    const float mean = moment / weights;
    return {mean, std::max(0.0f, square / weights - mean * mean)};
}

struct Edge {
    Line line;
    float spread;
};

/// The straight edge that runs near a side of the outline. The ends are left out, because blur rounds them.
Edge FitEdge(const cv::Mat1b& grey, cv::Point2f from, cv::Point2f to) {
    constexpr std::array kStations = {-0.35f, -0.25f, -0.15f, -0.05f, 0.05f, 0.15f, 0.25f, 0.35f};
    const cv::Point2f middle = (from + to) / 2;
    const cv::Point2f side = to - from;
    const cv::Point2f outward = TurnedLeft(side) / Length(side);
    const int reach = std::clamp(cvRound(0.7f * Length(side) / kCells), 2, 6);
    float sum = 0;
    float moment = 0;
    float spread = 0;
    float blur = 0;
    for (float station : kStations) {
        const Step step = MeasureStep(grey, middle + side * station, outward, reach);
        sum += step.offset;
        moment += step.offset * station;
        spread += station * station;
        blur += step.spread;
    }
    return {{middle + outward * (sum / kStations.size()), side + outward * (moment / spread)}, blur / kStations.size()};
}

/// The corners where the fitted edges cross, and the blur of those edges as a standard deviation in pixels.
struct Outline {
    Quad corners;
    float blur;
};

Outline SnapToEdges(const cv::Mat1b& grey, const Quad& quad) {
    std::array<Edge, 4> edges;
    for (int i = 0; i < 4; ++i) edges[i] = FitEdge(grey, quad[i], quad[(i + 1) % 4]);
    Outline snapped{quad, 0};
    for (int i = 0; i < 4; ++i) {
        snapped.corners[i] = Crossing(edges[(i + 3) % 4].line, edges[i].line);
        snapped.blur += edges[i].spread / 4;
    }
    // The weights are the squared rise, whose spread is half that of the blur.
    snapped.blur = std::sqrt(2 * snapped.blur);
    return snapped;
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

/// The marker's square is `kCells` wide about the middle cell, and its corners are those of the quad. A square maps to
/// a quad in closed form, which costs far less than solving for the eight unknowns of a general homography.
cv::Matx33f CellsToPicture(const Quad& quad) {
    const auto [p0, p1, p2, p3] = std::array<cv::Point2d, 4>{quad[0], quad[1], quad[2], quad[3]};
    const cv::Point2d skew = p0 - p1 + p2 - p3;
    const cv::Point2d along = p1 - p2;
    const cv::Point2d down = p3 - p2;
    const double determinant = along.cross(down);
    const double g = skew.cross(down) / determinant;
    const double h = along.cross(skew) / determinant;
    const cv::Matx33d fromSquare(p1.x - p0.x + g * p1.x, p3.x - p0.x + h * p3.x, p0.x,  //
                                 p1.y - p0.y + g * p1.y, p3.y - p0.y + h * p3.y, p0.y,  //
                                 g, h, 1);
    constexpr double kShrink = 1.0 / kCells;
    constexpr double kShift = -(kMiddle - kCells / 2.0) / kCells;
    const cv::Matx33d cellsToSquare(kShrink, 0, kShift, 0, kShrink, kShift, 0, 0, 1);
    return fromSquare * cellsToSquare;
}

Cells SampleCells(const cv::Mat1b& grey, const Quad& quad) {
    const cv::Matx33f toPicture = CellsToPicture(quad);
    Cells cells;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            for (cv::Point2f spot : Square(cv::Point2f(column, row), 0.25f)) {
                cells(row, column) += SampleLight(grey, Project(toPicture, spot)) / 4;
            }
        }
    }
    return cells;
}

/// The mean of the five brightest cells that spell the id, or with `std::less`, of the five darkest. Every row spells
/// at least one white cell and one black one, so that the five brightest are paper and the five darkest ink.
template <class Order = std::greater<>>
float BrightestData(const Cells& cells, Order order = {}) {
    std::array<float, kDataCells * kDataCells> data;
    for (int i = 0; i < kDataCells * kDataCells; ++i)
        data[i] = cells(kFirstData + i / kDataCells, kFirstData + i % kDataCells);
    std::ranges::nth_element(data, data.begin() + kDataCells, order);
    return std::accumulate(data.begin(), data.begin() + kDataCells, 0.0f) / kDataCells;
}

float DarkestData(const Cells& cells) {
    return BrightestData(cells, std::less{});
}

float RingMean(const Cells& cells, int ring) {
    float sum = 0;
    ForRing(ring, [&](int row, int column) { sum += cells(row, column); });
    return sum / (8 * ring);
}

/// The scale from ink (0) to paper (1), under light that may fall off across the marker.
class InkToPaper {
public:
    /// The paper as the margin shows it, and how the light falls across the marker, where the margin is plain all round
    /// once that fall is taken out, and as light as the cells that spell the id. `sharp` is the light of the cells
    /// with the blur taken out, `blurred` as it was sampled.
    static std::optional<InkToPaper> FromMargin(const Cells& sharp, const Cells& blurred) {
        InkToPaper scale;
        scale.ink = RingMean(sharp, kBorderRing);
        scale.paper = RingMean(blurred, kMarginRing);
        float spread = 0;
        ForRing(kMarginRing, [&](int row, int column) {
            const cv::Point2f place(column - kMiddle, row - kMiddle);
            scale.slope += place * (blurred(row, column) / scale.paper);
            spread += place.x * place.x;
        });
        scale.slope /= spread;
        bool plain = (scale.paper - scale.ink) > kPlainMargin * (BrightestData(blurred) - scale.ink);
        scale.even = plain;
        ForRing(kMarginRing, [&](int row, int column) {
            plain &= scale(blurred(row, column), cv::Point2f(column - kMiddle, row - kMiddle)) > kPlainMargin;
            scale.even &= scale.Share(blurred(row, column)) > kPlainMargin;
        });
        return plain ? scale.WithContrast() : std::nullopt;
    }

    /// The paper as the five brightest cells that spell the id show it, since every row spells at least one white
    /// cell: for a tile on a dark desk or a grey card, and for light that does not fall evenly. Blur darkens those as
    /// much as the margin, or more, since a white cell may have ink all round.
    static std::optional<InkToPaper> FromCells(const Cells& sharp) {
        InkToPaper scale;
        scale.ink = RingMean(sharp, kBorderRing);
        scale.paper = BrightestData(sharp);
        return scale.WithContrast();
    }

    /// Whether the margin is plain even with the light taken as even. Only then is it sure to be the paper: a fall of
    /// the light that is not straight can mislead the margin.
    bool Even() const { return even; }

    /// `place` is in cells, from the middle cell.
    float operator()(float brightness, cv::Point2f place) const {
        const float light = std::max(1 + slope.dot(place), 0.25f);
        return Share(brightness / light);
    }

private:
    float Share(float brightness) const { return (brightness - ink) / (paper - ink); }

    std::optional<InkToPaper> WithContrast() const {
        if (LevelOf(paper) - LevelOf(ink) < kLeastContrast) return {};
        return *this;
    }

    float paper = 0;
    float ink = 0;
    cv::Point2f slope;
    bool even = false;
};

Cells Normalised(const Cells& brightness, const InkToPaper& scale) {
    Cells cells;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            cells(row, column) = scale(brightness(row, column), cv::Point2f(column - kMiddle, row - kMiddle));
        }
    }
    return cells;
}

/// How much of each cell along one axis the blur, in cells, brings to `place`: first of the cell `kGrid - 1` before
/// the one at 0, last of the one `kGrid - 1` after it. Cells side by side share an edge, which is worked out once.
using Spread = std::array<float, 2 * kGrid - 1>;
Spread SharesAt(float place, float blur) {
    const float reach = 0.5f + 4 * blur;  // beyond it, nothing that a byte can show
    const auto below = [&](float edge) {
        return 0.5f * std::erfc((place - edge) / (blur * std::numbers::sqrt2_v<float>));
    };
    Spread shares{};
    std::optional<float> belowLast;  // below the edge between the last cell reached and this one
    for (int apart = 1 - kGrid; apart < kGrid; ++apart) {
        if (std::abs(place - apart) > reach) {
            belowLast.reset();
            continue;
        }
        const float upper = below(apart + 0.5f);
        shares[apart + kGrid - 1] = upper - (belowLast ? *belowLast : below(apart - 0.5f));
        belowLast = upper;
    }
    return shares;
}

float PixelsPerCell(const Quad& quad) {
    float perimeter = 0;
    for (int i = 0; i < 4; ++i) perimeter += Length(quad[(i + 1) % 4] - quad[i]);
    return perimeter / (4 * kCells);
}

/// The inverse of a symmetric, positive definite matrix, by elimination, which needs no pivots for such a matrix. A
/// general inverse spends most of its time on what a matrix of a fixed size does not need.
template <int N>
cv::Matx<float, N, N> InverseOfPositive(cv::Matx<float, N, N> matrix) {
    cv::Matx<float, N, N> inverse = cv::Matx<float, N, N>::eye();
    for (int pivot = 0; pivot < N; ++pivot) {
        const float scale = 1 / matrix(pivot, pivot);
        for (int column = 0; column < N; ++column) {
            matrix(pivot, column) *= scale;
            inverse(pivot, column) *= scale;
        }
        for (int row = 0; row < N; ++row) {
            const float factor = matrix(row, pivot);
            if (row == pivot || factor == 0) continue;
            for (int column = 0; column < N; ++column) {
                matrix(row, column) -= factor * matrix(pivot, column);
                inverse(row, column) -= factor * inverse(pivot, column);
            }
        }
    }
    return inverse;
}

/// Takes back what blur has mixed into each cell from its neighbours, given the blur in cells. Each cell was sampled a
/// quarter of a cell either side of its middle, and the blur mixes rows and columns alike.
Cells Unblurred(const Cells& cells, float blur) {
    const Spread before = SharesAt(-0.25f, blur);
    const Spread after = SharesAt(0.25f, blur);
    Spread mixed;  // by how far the cell lies from the one sampled
    for (std::size_t apart = 0; apart < mixed.size(); ++apart) mixed[apart] = (before[apart] + after[apart]) / 2;
    cv::Matx<float, kGrid, kGrid> mixing;
    for (int sampled = 0; sampled < kGrid; ++sampled) {
        for (int cell = 0; cell < kGrid; ++cell) mixing(sampled, cell) = mixed[cell - sampled + kGrid - 1];
    }
    const cv::Matx<float, kGrid, kGrid> unmixing = InverseOfPositive(mixing);
    return unmixing * cells * unmixing.t();
}

bool HasMargin(const Cells& cells, MarginRule rule) {
    int darkInMargin = 0;
    ForRing(kMarginRing, [&](int row, int column) { darkInMargin += cells(row, column) < rule.dark; });
    return darkInMargin <= rule.mostDarkCells;
}

bool HasBorder(const Cells& sharp) {
    int lightInBorder = 0;
    ForRing(kBorderRing, [&](int row, int column) { lightInBorder += sharp(row, column) > 0.5f; });
    return lightInBorder == 0;
}

/// A marker's border ends at its corners. Where the picture stays dark past both ends of a side, while the margin
/// along that side is light, the side is no edge of a border but a dark column within something larger, such as
/// another marker's cells, and the quad is only a part of it. A tile cut close against a dark desk is dark all along.
bool BorderEndsAtCorners(const Cells& sharp) {
    std::array<float, 8 * kMarginRing> ring;
    int count = 0;
    ForRing(kMarginRing, [&](int row, int column) { ring[count++] = sharp(row, column); });
    std::ranges::nth_element(ring, ring.begin() + ring.size() / 2);
    const float margin = ring[ring.size() / 2];
    // Darker than halfway from the border to the margin, and well below the margin where that is dark itself.
    const float dark = std::min(0.5f * margin, margin - 0.25f);
    constexpr int kNear = kMiddle - kBorderRing;
    constexpr int kFar = kMiddle + kBorderRing;
    constexpr int kLast = kGrid - 1;
    // The cell at `along` on each side of the margin, clockwise from the top.
    const auto onSide = [&](int side, int along) {
        const std::array<cv::Point, 4> cells = {{{along, 0}, {kLast, along}, {along, kLast}, {0, along}}};
        return sharp(cells[side].y, cells[side].x);
    };
    for (int side = 0; side < 4; ++side) {
        const float ends = std::max(onSide(side, kNear), onSide(side, kFar));
        if (ends >= dark) continue;
        // The margin between the ends must be lighter than either by half the margin's level, well beyond what blur
        // and noise leave in a small marker's margin.
        bool lightBetween = true;
        for (int along = kNear + 1; along < kFar; ++along) lightBetween &= onSide(side, along) >= ends + 0.5f * margin;
        if (lightBetween) return false;
    }
    return true;
}

/// A white icon on a dark block can spell an id by chance, but its strokes do not fill the cells of the grid. So the
/// marker must look everywhere as its cells would, blurred as much as its outer edges are, give or take a corner found
/// a little off. The worst cell decides, since an icon may fit everywhere but where its strokes leave a cell unfilled.
/// Returns how far the picture strays from the cells, as a share of what is allowed.
float Misfit(const cv::Mat1b& grey, const Outline& outline, const InkToPaper& scale, const Cells& sharp, float middle,
             int id) {
    std::array<cv::Vec<float, kGrid>, kGrid> ideal;  // by rows
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            const int ring = std::max(std::abs(row - kMiddle), std::abs(column - kMiddle));
            ideal[row][column] = ring == kMarginRing || (ring < kBorderRing && sharp(row, column) > middle);
        }
    }
    const float pixelsPerCell = PixelsPerCell(outline.corners);
    const float blur = std::max(outline.blur / pixelsPerCell, kLeastBlur);
    const bool stripes = MarkerCode::IsPlainStripes(id);
    const float stray = std::max(kStray / pixelsPerCell, stripes ? 0 : kStrayCells);
    const std::array shifts = {-stray, 0.0f, stray};

    // Three places across each cell that spells the id, where an icon leaves gaps. What each cell gives to a place,
    // shifted either way, is the same along both axes, and only the nearest cells give anything; the ideal is blurred
    // along its rows first.
    constexpr int kPerCell = 3;
    constexpr int kPlaces = kDataCells * kPerCell;
    struct Shares {
        cv::Vec<float, kGrid> ofCell;
        int first = kGrid;
        int last = -1;

        float Dot(const cv::Vec<float, kGrid>& values) const {
            float sum = 0;
            for (int cell = first; cell <= last; ++cell) sum += ofCell[cell] * values[cell];
            return sum;
        }
    };
    // Rows of places are padded to a multiple of a vector's width, so that a compiler turns loops over them into vector
    // steps. The padding is never read.
    constexpr int kPadded = (kPlaces + 7) / 8 * 8;
    using Places = std::array<float, kPadded>;
    Places places;
    std::array<std::array<Shares, kPlaces>, shifts.size()> shares;
    std::array<std::array<Places, kGrid>, shifts.size()> acrossRows{};
    // A share depends only on how far the place lies from the cell.
    std::array<std::array<Spread, kPerCell>, shifts.size()> byDistance;
    for (std::size_t shift = 0; shift < shifts.size(); ++shift) {
        for (int within = 0; within < kPerCell; ++within) {
            byDistance[shift][within] = SharesAt((within - 1) / float(kPerCell) + shifts[shift], blur);
        }
    }
    for (int i = 0; i < kPlaces; ++i) {
        const int inCell = kFirstData + i / kPerCell;
        places[i] = inCell + (i % kPerCell - 1) / float(kPerCell);
        for (std::size_t shift = 0; shift < shifts.size(); ++shift) {
            Shares& these = shares[shift][i];
            for (int cell = 0; cell < kGrid; ++cell) {
                these.ofCell[cell] = byDistance[shift][i % kPerCell][cell - inCell + kGrid - 1];
                if (these.ofCell[cell] == 0) continue;
                these.first = std::min(these.first, cell);
                these.last = cell;
            }
            for (int row = 0; row < kGrid; ++row) acrossRows[shift][row][i] = these.Dot(ideal[row]);
        }
    }

    // The lowest and the highest that any shift of the grid expects at each place.
    std::array<Places, kPlaces> lowest;
    std::array<Places, kPlaces> highest;
    for (int y = 0; y < kPlaces; ++y) {
        lowest[y].fill(1);
        highest[y].fill(0);
        for (const auto& byShift : shares) {
            const Shares& down = byShift[y];
            for (const auto& across : acrossRows) {
                Places expected{};
                for (int row = down.first; row <= down.last; ++row) {
                    for (int x = 0; x < kPadded; ++x) expected[x] += down.ofCell[row] * across[row][x];
                }
                for (int x = 0; x < kPadded; ++x) {
                    lowest[y][x] = std::min(lowest[y][x], expected[x]);
                    highest[y][x] = std::max(highest[y][x], expected[x]);
                }
            }
        }
    }

    const cv::Matx33f toPicture = CellsToPicture(outline.corners);
    cv::Matx<float, kDataCells, kDataCells> misfits = cv::Matx<float, kDataCells, kDataCells>::zeros();
    for (int y = 0; y < kPlaces; ++y) {
        for (int x = 0; x < kPlaces; ++x) {
            const cv::Point2f place(places[x], places[y]);
            const float actual =
                scale(SampleLight(grey, Project(toPicture, place)), place - cv::Point2f(kMiddle, kMiddle));
            // Brighter than paper where paper is expected, or darker than ink where ink is, is only the light.
            const float floor = lowest[y][x] > kSure ? lowest[y][x] : -INFINITY;
            const float ceiling = highest[y][x] < 1 - kSure ? highest[y][x] : INFINITY;
            const float miss = std::max({0.0f, floor - actual, actual - ceiling});
            misfits(y / kPerCell, x / kPerCell) += miss * miss / (kPerCell * kPerCell);
        }
    }
    const float worst = std::sqrt(*std::max_element(misfits.val, misfits.val + kDataCells * kDataCells));
    // A bar in a key cap or a bold letter can show plain stripes, so those must fit better.
    const float strictness = stripes ? kStripesStrictness : 1;
    return worst / (strictness * (kLargestMisfit + kCoarseMisfit / pixelsPerCell));
}

/// Ink and paper as the cells show them, once the blur is taken out. Where the blur was taken for less than it is, or a
/// camera sharpens, white cells come out brighter than the margin and black ones darker than the border, and the level
/// between them moves with them. The cells of the border, all of them ink, scatter as much as the picture's noise and
/// what is left of the blur leave any cell to chance.
struct Levels {
    explicit Levels(const Cells& sharp) : ink(DarkestData(sharp)), paper(BrightestData(sharp)) {
        float sum = 0;
        float squares = 0;
        ForRing(kBorderRing, [&](int row, int column) {
            sum += sharp(row, column);
            squares += sharp(row, column) * sharp(row, column);
        });
        constexpr float kBorderCells = 8 * kBorderRing;
        noise = std::sqrt(std::max(squares / kBorderCells - (sum / kBorderCells) * (sum / kBorderCells), 0.0f));
    }

    float Middle() const { return (ink + paper) / 2; }
    float Range() const { return paper - ink; }

    float ink;
    float paper;
    float noise = 0;
};

std::optional<int> ReadUpright(const Cells& cells, const Levels& levels) {
    const float middle = levels.Middle();
    const float doubt = kDoubt * levels.Range();
    int id = 0;
    for (int row = kFirstData; row < kFirstData + kDataCells; ++row) {
        int word = 0;
        for (int column = kFirstData; column < kFirstData + kDataCells; ++column) {
            const float level = cells(row, column);
            if (std::abs(level - middle) < doubt) return {};
            word = word << 1 | (level > middle);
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

/// The least that the cells would have to stray, each by how far it lies beyond the middle, to spell another id in any
/// turn. Each row spells one of four words, so the nearest id in a turn takes the nearest word of each row; where that
/// is the id read, the next nearest takes the next nearest word of one row.
float Evidence(Cells upright, int id, const Levels& levels) {
    const float middle = levels.Middle();
    float least = INFINITY;
    for (int turn = 0; turn < 4; ++turn) {
        int nearest = 0;
        float stray = 0;
        float leastMore = INFINITY;
        for (int row = kFirstData; row < kFirstData + kDataCells; ++row) {
            std::array<float, MarkerCode::kWords.size()> costs{};
            for (std::size_t word = 0; word < costs.size(); ++word) {
                for (int column = kFirstData; column < kFirstData + kDataCells; ++column) {
                    const float level = upright(row, column);
                    const bool white = MarkerCode::kWords[word] >> (kFirstData + kDataCells - 1 - column) & 1;
                    if (white != (level > middle)) costs[word] += std::abs(level - middle);
                }
            }
            const auto best = std::ranges::min_element(costs);
            const float cost = *best;
            *best = INFINITY;
            leastMore = std::min(leastMore, std::ranges::min(costs) - cost);
            stray += cost;
            nearest = nearest << 2 | static_cast<int>(best - costs.begin());
        }
        least = std::min(least, nearest == id ? stray + leastMore : stray);
        upright = FromNextCorner(upright);
    }
    return least;
}

}  // namespace

std::optional<Marker> ReadMarker(const cv::Mat1b& grey, const Quad& found) {
    Outline outline = SnapToEdges(grey, SnapToEdges(grey, found).corners);
    if (!FrameShape{grey.size()}.Contains(outline.corners)) return {};

    const Cells brightness = SampleCells(grey, outline.corners);
    const Cells unblurred = Unblurred(brightness, std::max(outline.blur / PixelsPerCell(outline.corners), kLeastBlur));
    const auto readOn = [&](const InkToPaper& scale) -> std::optional<Marker> {
        const Cells margin = Normalised(brightness, scale);
        if (!HasMargin(margin, kAnyMargin)) return {};
        Cells sharp = Normalised(unblurred, scale);
        if (!HasBorder(sharp) || !BorderEndsAtCorners(sharp)) return {};
        const Levels levels(sharp);
        Quad corners = outline.corners;
        for (int turn = 0; turn < 4; ++turn) {
            if (const std::optional<int> id = ReadUpright(sharp, levels)) {
                if (MarkerCode::IsPlainStripes(*id) && !HasMargin(margin, kStripesMargin)) return {};
                const float evidence = PixelsPerCell(corners) < kFinestCell ? Evidence(sharp, *id, levels) : INFINITY;
                if (evidence < kLeastEvidence * levels.Range() || evidence < kNoiseEvidence * levels.noise) return {};
                const float misfit = Misfit(grey, {corners, outline.blur}, scale, sharp, levels.Middle(), *id);
                if (misfit >= 1) return {};
                return Marker{*id, corners, misfit};
            }
            sharp = FromNextCorner(sharp);
            std::ranges::rotate(corners, corners.begin() + 1);
        }
        return {};
    };
    // The margin, where it is plain, tells best how the light falls; but light that falls unevenly across a marker can
    // mislead it, and then the cells may still tell the paper.
    if (const std::optional<InkToPaper> scale = InkToPaper::FromMargin(unblurred, brightness)) {
        if (std::optional<Marker> marker = readOn(*scale)) return marker;
        if (scale->Even()) return {};
    }
    if (const std::optional<InkToPaper> scale = InkToPaper::FromCells(unblurred)) return readOn(*scale);
    return {};
}

}  // namespace Vision
