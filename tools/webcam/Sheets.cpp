#include "webcam/Sheets.h"

#include <set>
#include <sstream>

#include "base/Geometry.h"
#include "markers/MarkerCode.h"
#include "webcam/Tiles.h"

namespace Webcam {
namespace {

/// Pixels of the table for one of the picture, at least: finer than the sensor's samples, so that its own pixels
/// never show.
constexpr float kFineness = 3;

/// From one marker's middle to the next, in marker widths.
constexpr float kPitch = 1.6f;

/// Ids that no tile uses as a rule are left out: the first is nearly blank, the last has no top.
int AnyId(Random& random) {
    return random.Int(1, MarkerCode::kIdCount - 2);
}

/// A good camera's picture, but for its sharpness and its geometry.
Shot Fair(cv::Size frame, Sharpness sharpness, Random& random) {
    return {.frame = frame,
            .barrel = random.Float(0, 0.02f),
            .blur = sharpness.blur,
            .noise = random.Float(1, 3),
            .light = random.Float(0.8f, 1),
            .shade = random.Float(0, 0.3f),
            .camera = {.mosaic = true, .sharpening = sharpness.sharpening, .quality = random.Int(70, 95)},
            .seed = random.Next()};
}

}  // namespace

std::string Sharpness::Name() const {
    if (blur > 0) return (std::ostringstream() << "blur " << blur).str();
    return sharpening > 0 ? "sharpened" : "sharp";
}

MarkerSheet::MarkerSheet(cv::Size frame, float markerPixels, float turn, Sharpness sharpness, std::uint64_t seed,
                         const Print& print) {
    using MarkerCode::kCells;
    Random random(seed);
    shot = Fair(frame, sharpness, random);
    const int cell = int(std::ceil(kFineness * markerPixels / kCells));
    const int width = cell * kCells;
    shot.zoom = markerPixels / width;
    shot.turn = turn;
    shot.slant = random.Float(0, 10);
    shot.slantTowards = random.Float(0, 360);

    // The paper reaches beyond the corners of the picture, also where the slant and the lens take in more.
    const int pitch = cvRound(kPitch * width);
    const float cosine = std::abs(std::cos(Radians(turn))), sine = std::abs(std::sin(Radians(turn)));
    const float reach = 1.3f / shot.zoom / pitch;
    const int columns = 2 * int(std::ceil(reach * (frame.width * cosine + frame.height * sine) / 2)) + 1;
    const int rows = 2 * int(std::ceil(reach * (frame.width * sine + frame.height * cosine) / 2)) + 1;
    Image paper(rows * pitch, columns * pitch, print.beyond);

    // A marker in the middle, moved by as much as leaves it whole. One that only just fits has to be seen squarely.
    const float room = std::min(float(pitch), (frame.height - 10) / shot.zoom - (kCells + 2.0f) / kCells * width) / 3;
    const auto shift = [&](float most) { return cv::Point2f(random.Float(-most, most), random.Float(-most, most)); };
    const cv::Point2f middle = cv::Point2f(paper.cols - 1, paper.rows - 1) / 2;
    shot.target = middle + shift(room);
    const int margin = cell * MarkerCode::kQuietCells;
    const auto place = [&](int row, int column) {
        return cv::Rect(column * pitch + (pitch - width) / 2, row * pitch + (pitch - width) / 2, width, width);
    };
    const auto shows = [&](const cv::Rect& marker) {
        return shot.Shows(cv::Rect2f(marker.x - margin, marker.y - margin, width + 2 * margin, width + 2 * margin));
    };
    if (!shows(place(rows / 2, columns / 2))) {
        shot.slant = shot.barrel = 0;
        shot.target = middle + shift(0.5f / shot.zoom);
    }

    // Each id once: a large picture of small markers has room for more than there are, and the rest of it is bare.
    std::set<int> laid;
    constexpr std::size_t kIds = MarkerCode::kIdCount - 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const cv::Rect marker = place(row, column);
            if (!shows(marker) || laid.size() == kIds) continue;
            int id = AnyId(random);
            while (laid.contains(id)) id = AnyId(random);
            laid.insert(id);
            ids.push_back(id);
            const cv::Point2f topLeft(marker.x - 0.5f, marker.y - 0.5f);  // the outer edge of the corner pixel
            corners.push_back({shot.Project(topLeft), shot.Project(topLeft + cv::Point2f(width, 0)),
                               shot.Project(topLeft + cv::Point2f(width, width)),
                               shot.Project(topLeft + cv::Point2f(0, width))});
            const int printed = cvRound(print.margin * cell);
            paper(cv::Rect(marker.x - printed, marker.y - printed, width + 2 * printed, width + 2 * printed))
                .setTo(print.paper);
            const Image square = MarkerImage(id, cell)(cv::Rect(margin, margin, width, width));
            square.forEach([&](const cv::Vec4b& colour, const int* at) {
                paper(marker.y + at[0], marker.x + at[1]) = colour == kMarkerBlack ? print.ink : print.paper;
            });
        }
    }
    picture = shot.Photograph(Table(std::move(paper)));
}

CloseUp::CloseUp(Sharpness sharpness, std::uint64_t seed, cv::Size frame) {
    Random random(seed);
    shot = Fair(frame, sharpness, random);
    shot.turn = random.Float(-20, 20);
    shot.slant = random.Float(20, 50);
    shot.slantTowards = random.Float(0, 360);

    // Square tiles side by side when there are two; one of any width alone.
    const int count = random.Int(1, 2);
    for (int tile = 0; tile < count; ++tile) ids.push_back(count == 2 ? 4 * random.Int(1, 254) : AnyId(random));
    const float markerPixels = random.Float(300, 500);
    const int scale = int(std::ceil(1.5f * markerPixels / kMarkerWidth));
    std::vector<Image> tiles;
    for (int id : ids) tiles.push_back(StandInTile(id, scale));
    const int gap = scale * kMarkerWidth / 4;
    int across = -gap;
    for (const Image& tile : tiles) across += tile.cols + gap;

    // Beyond the wood, far off under a steep slant, the floor shows.
    Table table(cv::Size(across, tiles[0].rows) * 3, random);
    const cv::Rect2f area(across, tiles[0].rows, across, tiles[0].rows);
    float left = area.x;
    for (const Image& tile : tiles) {
        table.Lay(tile, {left + (tile.cols - 1) / 2.0f, area.y + (tile.rows - 1) / 2.0f});
        left += tile.cols + gap;
    }
    shot.target = (area.tl() + area.br()) / 2;
    shot.zoom = markerPixels / (scale * kMarkerWidth);
    while (!shot.Shows(area)) shot.zoom *= 0.98f;
    picture = shot.Photograph(table);
}

}  // namespace Webcam
