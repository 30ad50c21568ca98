#include "webcam/ProgramScene.h"

#include <map>

#include "markers/MarkerCode.h"
#include "webcam/Shot.h"

namespace Webcam {
namespace {

constexpr int kMostRows = 12;
constexpr int kLongestRow = 5;

/// Leaves out the first and the last id: the one is nearly blank, and the other has no top.
Program RandomProgram(Random& random) {
    Program program(kMostRows);
    for (std::vector<int>& row : program) {
        row.resize(random.Int(1, kLongestRow));
        for (int& id : row) id = random.Int(1, MarkerCode::kIdCount - 2);
    }
    return program;
}

/// Takes away a row or a tile of the widest row, whichever makes the program more nearly square. Leaves one tile.
void Shorten(Program& program, const Layout& layout) {
    const cv::Size2f size = layout.Measure(program);
    auto& widest = *std::ranges::max_element(
        program, {}, [&](const auto& row) { return row.size() > 1 ? layout.Measure({row}).width : 0; });
    if (size.width > 1.3f * size.height && widest.size() > 1) {
        widest.pop_back();
    } else {
        program.pop_back();
    }
}

}  // namespace

ProgramScene::ProgramScene(float markerPixels, std::uint64_t seed, std::optional<Sharpness> sharpness) {
    Random random(seed);
    Shot shot = Shot::Rough({800, 600}, random);
    if (sharpness) {
        shot.blur = sharpness->blur;
        shot.camera.sharpening = sharpness->sharpening;
    }
    // Tiles drawn at least twice as finely as the picture shows them, so that the camera alone decides how sharp they
    // look.
    const int scale = std::max(1, int(std::ceil(2 * markerPixels / kMarkerWidth)));
    shot.zoom = markerPixels / (scale * kMarkerWidth);
    const int side = cvRound(1.3f * shot.frame.width / shot.zoom);
    shot.target = cv::Point2f(side, side) / 2;

    std::map<int, Image> tiles;  // drawn once, measured many times
    const auto tile = [&](int id) { return tiles.contains(id) ? tiles[id] : tiles[id] = StandInTile(id, scale); };
    const Layout layout{.tile = tile, .rowPitch = float(scale * kRowPitch), .seed = seed};
    const auto area = [&] {
        const cv::Size2f size = layout.Measure(program);
        return cv::Rect2f(shot.target - cv::Point2f(size) / 2, size);
    };
    program = RandomProgram(random);
    while (!shot.Shows(area()) && (program.size() > 1 || program[0].size() > 1)) Shorten(program, layout);
    while (!shot.Shows(area())) shot.zoom *= 0.98f;  // a single tile that is too large for the picture
    // The table reaches beyond the picture, also when a tile fills it.
    const cv::Size2f laid = layout.Measure(program);
    const int wide = std::max(side, cvRound(1.5f * std::max(laid.width, laid.height)));
    shot.target = cv::Point2f(wide, wide) / 2;

    Table table({wide, wide}, random);
    table.Clutter(20, 1.5f * scale * kMarkerWidth, random);
    layout.Lay(program, table, area().tl());
    picture = shot.Photograph(table);
}

}  // namespace Webcam
