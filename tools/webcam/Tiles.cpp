/*
 * Draws marker tiles and lays whole programs of them on a table. Measuring and laying both go
 * through one arranging step that depends only on the layout and the program, so with the same
 * tile source and seed the measured room fits what is then laid. That step places tiles from left
 * to right with seeded disorder, then moves each finished row down until it is clear of the rows
 * above.
 */
#include "webcam/Tiles.h"

#include <array>
#include <opencv2/imgproc.hpp>
#include <span>

#include "base/Geometry.h"
#include "markers/MarkerCode.h"

namespace Webcam {
namespace {

constexpr int kTileHeight = 84;

const std::array<cv::Vec4b, 5> kBlockColours = {
    {{142, 91, 208, 255}, {36, 136, 74, 255}, {43, 118, 204, 255}, {212, 63, 60, 255}, {255, 178, 62, 255}}};

// The centre is relative to the program's corner, not the table's. The left and right edges ignore
// the tilt, which stays within a few degrees at ordinary crookedness.
struct Placement {
    std::size_t row;
    Image tile;
    cv::Point2f centre;
    float degrees;

    float Left() const { return centre.x - tile.cols / 2.0f; }
    float Right() const { return centre.x + tile.cols / 2.0f; }
    // The height of the tile's middle line at `x`. It falls to the right for positive degrees
    // because y grows downwards, and the angle in radians stands in for its tangent.
    float MiddleAt(float x) const { return centre.y - (x - centre.x) * Radians(degrees); }
};

/// How far `lower` must move down so as not to lie on `upper`.
float Overlap(const Placement& upper, const Placement& lower) {
    const float left = std::max(upper.Left(), lower.Left());
    const float right = std::min(upper.Right(), lower.Right());
    if (left >= right) return 0;
    // The gap between two straight lines changes evenly, so its smallest value lies at one end of
    // the shared span. Two tiles 84 high whose middle lines come within 80 of each other need a
    // push of 4.
    const float closest =
        std::min(lower.MiddleAt(left) - upper.MiddleAt(left), lower.MiddleAt(right) - upper.MiddleAt(right));
    return std::max(0.0f, (upper.tile.rows + lower.tile.rows) / 2.0f - closest);
}

/// Pushes the row that begins at `first` down until it touches the rows above at most.
void PushClear(std::vector<Placement>& placements, std::size_t first) {
    // The row moves as one piece, by the largest push that any pair needs, so its slope and
    // spacing survive. An empty row, or the first one, moves nothing.
    const std::span row = std::span(placements).subspan(first);
    float push = 0;
    for (const Placement& upper : std::span(placements).first(first)) {
        for (const Placement& lower : row) push = std::max(push, Overlap(upper, lower));
    }
    for (Placement& placement : row) placement.centre.y += push;
}

/// Where each tile goes, from the program's top left corner.
std::vector<Placement> Arrange(const Layout& layout, const Program& program) {
    const float pitch = layout.rowPitch;
    std::vector<Placement> placements;
    for (std::size_t row = 0; row < program.size(); ++row) {
        Random random(layout.seed * 1000 + row);  // a change in one row leaves the others' luck alone
        // Draws a number even when the crookedness is 0, so indents and gaps stay the same for a
        // given seed. Reordering the draws below changes every layout.
        const auto wobble = [&](float most) { return layout.crookedness * random.Float(-most, most); };
        const float rowDegrees = wobble(1.5f);
        float x = random.Chance(0.3f) ? 0.6f * pitch * random.Int(1, 2) : 0;
        for (int id : program[row]) {
            const Image tile = layout.tile(id);
            x += tile.cols / 2.0f;
            // The row turns about a point two pitches from the left. At a pitch of 96 and 1.5
            // degrees, a tile 200 to the right of that point sits about 5 higher.
            const float y = (row + 0.5f + wobble(0.04f)) * pitch - (x - 2 * pitch) * Radians(rowDegrees);
            placements.push_back({row, tile, {x, y}, rowDegrees + wobble(4)});
            x += tile.cols / 2.0f + random.Float(0.02f, 0.15f) * pitch;
        }
        PushClear(placements, placements.size() - program[row].size());
    }
    return placements;
}

}  // namespace

Image MarkerImage(int id, int pixelsPerCell) {
    using namespace MarkerCode;
    Image marker(kCells + 2 * kQuietCells, kCells + 2 * kQuietCells, kMarkerWhite);
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            // `IsWhite` takes the column first, whereas the image is indexed by row first.
            if (!IsWhite(id, column, row)) marker(kQuietCells + row, kQuietCells + column) = kMarkerBlack;
        }
    }
    cv::resize(marker, marker, {}, pixelsPerCell, pixelsPerCell, cv::INTER_NEAREST);
    return marker;
}

Image StandInTile(int id, int scale) {
    constexpr std::array kWidths = {kTileHeight, 190, 230, 280};
    constexpr std::array kWords = {"", "If", "Step", "Repeat"};
    // Widths and colours cycle with different lengths, 4 and 5, so a pairing recurs only after 20
    // ids. Id 6 gives the 230 wide "Step" block in the second colour.
    const int kind = id % kWidths.size();
    const int height = kTileHeight * scale;
    Image tile(height, kWidths[kind] * scale, kBlockColours[id % kBlockColours.size()]);
    // The whole-number division comes before the scaling, so every scale enlarges the same cell
    // size.
    const Image marker = MarkerImage(id, kMarkerWidth / MarkerCode::kCells * scale);
    // Serves as both the top and the right margin, which also centres the marker on the square
    // tile of kind 0.
    const int inset = (height - marker.rows) / 2;
    marker.copyTo(tile(cv::Rect({tile.cols - inset - marker.cols, inset}, marker.size())));
    if (kind > 0) {
        cv::circle(tile, cv::Point(34, kTileHeight / 2) * scale, 18 * scale, kMarkerWhite, 7 * scale, cv::LINE_AA);
        cv::putText(tile, kWords[kind], cv::Point(66, 54) * scale, cv::FONT_HERSHEY_DUPLEX, 1.1 * scale, kMarkerWhite,
                    3 * scale, cv::LINE_AA);
    }
    return tile;
}

cv::Size2f Layout::Measure(const Program& program) const {
    cv::Size2f size;
    for (const Placement& placement : Arrange(*this, program)) {
        size.width = std::max(size.width, placement.Right());
        size.height = std::max(size.height, placement.centre.y + rowPitch / 2);
    }
    return size;
}

std::vector<std::vector<cv::Point2f>> Layout::Lay(const Program& program, Table& table, cv::Point2f topLeft) const {
    // Sized up front so that an empty row still has its own empty entry and indices match the
    // program's.
    std::vector<std::vector<cv::Point2f>> centres(program.size());
    for (const Placement& placement : Arrange(*this, program)) {
        table.Lay(placement.tile, topLeft + placement.centre, placement.degrees);
        centres[placement.row].push_back(topLeft + placement.centre);
    }
    return centres;
}

}  // namespace Webcam
