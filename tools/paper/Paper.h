#pragma once

#include <map>

#include "engine/draw/Bitmap.h"
#include "language/catalogue/BlocksManager.h"
#include "webcam/BoardScene.h"
#include "webcam/Shot.h"
#include "webcam/Tiles.h"

/// The game's real printouts, written as PDF files, rasterised by pdftoppm and cut out. Make them before a game is
/// started: printing needs the engine to itself.
namespace Paper {

enum class Ink { Colour, Grey };

/// The tiles of an edition.
class Tiles {
public:
    explicit Tiles(const std::string& edition, const std::string& language = "English", Ink ink = Ink::Colour);

    /// A program on a cluttered table, and the room that it takes there.
    struct Spread {
        Webcam::Table table;
        cv::Rect2f area;
    };

    /// Picks the tiles for rows of block names, each at most once. Throws when they run out.
    Webcam::Program Take(const std::vector<std::string>& rows) const;
    /// Lays them as a child does; at a `sloppiness` of 0, straight and on a bare table.
    Spread Lay(const std::vector<std::string>& rows, float sloppiness = 1, std::uint64_t seed = 1) const;
    /// A cheap webcam's picture of all of it, turned and aslant.
    Webcam::Image Photograph(const std::vector<std::string>& rows, std::uint64_t seed = 1) const;

    const BlocksManager catalogue;
    /// By their markers.
    std::multimap<int, Webcam::Image> pieces;
};

/// The board, and one token of each kind.
class Board {
public:
    enum class Sheets { OneA3, TwoA4 };

    explicit Board(Sheets sheets = Sheets::OneA3, Ink ink = Ink::Colour);

    /// See `BoardTable::LayTokens`.
    Webcam::BoardTable Lay(const Webcam::Tokens& tokens, float sloppiness = 0.5f, std::uint64_t seed = 1) const;
    /// A cheap webcam's picture of it, 1280 by 720.
    Webcam::Image Photograph(const Webcam::Tokens& tokens, std::uint64_t seed = 1) const;

private:
    Webcam::Image board;
    std::multimap<int, Webcam::Image> cards;
};

/// For a `PictureCamera`.
SharedBitmap ToFrame(const Webcam::Image& picture);

}  // namespace Paper
