/*
 * A tool that makes four sample photographs and saves them as PNG files in the folder given by
 * `--out`. Each picture is printed, laid and photographed by `Paper`, then encoded with the
 * engine's graphics device. Printing and the engine must not overlap, so every picture is finished
 * before `Save` starts the engine for it.
 */
#include <cstdio>

#include "base/Files.h"
#include "command/CommandLine.h"
#include "engine/draw/GraphicsDevice.h"
#include "level/file/LevelDefinition.h"
#include "paper/Paper.h"
#include "selftest/driver/GameDriver.h"

namespace {

constexpr const char* kUsage = R"(usage: lumaro-samples --out FOLDER

Photographs the printed tiles of the first level of Pento, Casko and Twistel and a paper board of Vexo, as a tablet
would, into FOLDER: first-program.png, first-program-casko.png, first-program-twistel.png and board.png. The game's own
are in assets/samples; give that folder to make them anew.
)";

/// A tablet in a steady hand.
Webcam::Image Photograph(const Webcam::Table& table, cv::Rect2f area, float room, cv::Size frame) {
    Webcam::Shot shot{
        .frame = frame, .turn = 2, .slant = 8, .slantTowards = 90, .blur = 0.6f, .light = 0.97f, .shade = 0.2f};
    // Moves the corner out by `room` and adds twice that to the size, so there is room on every
    // side: 400 by 300 with 70 becomes 540 by 440.
    shot.Fit(area - cv::Point2f(room, room) + cv::Size2f(2 * room, 2 * room));
    return shot.Photograph(table);
}

Webcam::Image FirstProgram(const char* edition) {
    // The `Tiles` object ends with this statement; the spread is a value of its own and stays.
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
    // Water fills column 6 but for row 3, where the bridge lies.
    for (const int row : {0, 1, 2, 4, 5, 6, 7}) tokens.push_back({Water, {6, row}, 0});
    return Photograph(Paper::Board().Lay(tokens), Webcam::BoardTable::BoardArea(), 0, {1280, 720});
}

void Save(const std::string& folder, const char* name, const Webcam::Image& picture) {
    // Starts the engine, which the device in the next line needs, and ends it on return, so that
    // the next picture can be printed.
    const GameDriver graphics;
    const Bytes png = Device<GraphicsDevice>().EncodePng(*Paper::ToFrame(picture));
    Files::Write(Files::Join(folder, name), std::string(png.begin(), png.end()));
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool(argc, argv, kUsage, [](const std::vector<std::string>& arguments) {
        // The empty default makes a missing option and an empty value look alike, and both are
        // refused below. The string is copied, as the command line itself is gone after this
        // statement.
        const std::string folder = CommandLine(arguments, {{"--out", ""}})["--out"];
        if (folder.empty()) throw CommandLine::Refused("name the folder with --out; --help tells more");
        // Pictures are saved one by one; if a later one throws, the earlier files remain and the
        // tool returns 2.
        Save(folder, "first-program.png", FirstProgram("pento"));
        Save(folder, "first-program-casko.png", FirstProgram("casko"));
        Save(folder, "first-program-twistel.png", FirstProgram("twistel"));
        Save(folder, "board.png", Quest());
        return 0;
    });
}
