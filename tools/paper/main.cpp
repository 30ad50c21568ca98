#include <cstdio>

#include "base/Assets.h"
#include "base/Files.h"
#include "engine/draw/GraphicsDevice.h"
#include "level/file/LevelDefinition.h"
#include "paper/Paper.h"
#include "selftest/driver/GameDriver.h"

namespace {

/// A tablet in a steady hand.
Webcam::Image Photograph(const Webcam::Table& table, cv::Rect2f area, float room, cv::Size frame) {
    Webcam::Shot shot{
        .frame = frame, .turn = 2, .slant = 8, .slantTowards = 90, .blur = 0.6f, .light = 0.97f, .shade = 0.2f};
    shot.Fit(area - cv::Point2f(room, room) + cv::Size2f(2 * room, 2 * room));
    return shot.Photograph(table);
}

Webcam::Image FirstProgram(const char* edition) {
    const auto [table, area] =
        Paper::Tiles(edition).Lay(LevelDefinition::Load(edition, "m01level01").solution, 0.2f, 4);
    return Photograph(table, area, 70, {800, 600});
}

/// A walk along the river, over the bridge and to the cross.
Webcam::Image Quest() {
    using enum Orvani::Markers::BasicTokenType;
    Webcam::Tokens tokens{{Vorrin, {2, 3}, 1},     {Snail, {4, 3}, 0},    {Bridge, {6, 3}, 0},
                          {Checkpoint, {9, 3}, 0}, {Hill, {9, 1}, 0},     {Hill, {10, 1}, 0},
                          {Obstacle, {1, 1}, 0},   {Obstacle, {3, 5}, 0}, {Obstacle, {10, 6}, 0}};
    for (const int row : {0, 1, 2, 4, 5, 6, 7}) tokens.push_back({Water, {6, row}, 0});
    return Photograph(Paper::Board().Lay(tokens), Webcam::BoardTable::BoardArea(), 0, {1280, 720});
}

void Save(const char* name, const Webcam::Image& picture) {
    const GameDriver graphics;
    const Bytes png = Device<GraphicsDevice>().EncodePng(*Paper::ToFrame(picture));
    Files::Write(Assets::Path(std::string("samples/") + name), std::string(png.begin(), png.end()));
}

}  // namespace

/// Makes the photographs of assets/samples anew.
int main() {
    try {
        Save("first-program.png", FirstProgram("pento"));
        Save("first-program-casko.png", FirstProgram("casko"));
        Save("first-program-twistel.png", FirstProgram("twistel"));
        Save("board.png", Quest());
        return 0;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "%s\n", exception.what());
        return 2;
    }
}
