#pragma once

#include <string>
#include <vector>

#include "selftest/driver/GameDriver.h"
#include "shell/config/GameConfig.h"

namespace Print {

/// Something to cut out of a printout.
struct Cutout {
    /// A tile's marker id, a token's `BasicTokenType`, or the number of a part of the board.
    int id = 0;
    /// From 0.
    int page = 0;
    /// In millimetres, right and down from the page's upper left corner.
    Rect area;
};

using Cutouts = std::vector<Cutout>;

/// Writes the PDF files of one edition in one language, or throws. It draws with an engine of its own, so no game may
/// be running meanwhile.
class Printer {
public:
    Printer(const std::string& edition, const std::string& language);

    Cutouts WriteTiles(const std::string& path);
    Cutouts WriteTokens(const std::string& path) const;
    Cutouts WriteBoardOnA3(const std::string& path) const;
    /// The left half and the right one, which meet at their inner edges.
    Cutouts WriteBoardOnA4(const std::string& path) const;

    const GameConfig config;

private:
    GameDriver driver;
};

/// The marker of each tile to print, in the order of their kinds: the edition's whole set, and further copies of any
/// kind of which one of the `programs` needs more.
std::vector<int> TilesFor(const BlocksManager& catalogue, const std::vector<std::vector<std::string>>& programs);

}  // namespace Print
