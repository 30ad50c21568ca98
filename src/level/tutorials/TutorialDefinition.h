#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

/// A small board with a little play on it. Tiles count from the upper left one, with y pointing down.
struct Illustration {
    struct Figure {
        /// Empty while it is out of sight.
        std::string picture;
        Vector2Int tile{};
        bool isOnHill = false;

        bool IsCharacter() const { return picture.starts_with("characters/"); }
    };

    /// How every figure stands after one step of the play.
    struct Beat {
        std::vector<Figure> figures;
        bool isJump = false;
    };

    std::string world;
    /// Zero for a page without a board.
    Vector2Int size{};
    /// The first is the board as it is drawn. Figures are in the order of drawing.
    std::vector<Beat> beats;
};

struct TutorialPage {
    /// A term.
    std::string text;
    Illustration board;
    /// Each program is rows of block names.
    std::vector<std::vector<std::string>> programs;
    /// Shown after the programs; may be empty. A glyph is shown on a main button.
    std::string picture;
};

/// A tutorial as its file describes it: see docs/tutorials.md.
struct TutorialDefinition {
    static bool Exists(const std::string& name);
    static std::vector<std::string> List();
    /// A mistake is a `FileError` that gives the page.
    static TutorialDefinition Load(const std::string& name);
    static TutorialDefinition Read(const std::string& path);

    std::vector<TutorialPage> pages;
};
