#pragma once

#include <functional>

#include "capture/markers/BasicMapScanner.h"
#include "webcam/Table.h"

namespace Webcam {

using Tokens = std::vector<Orvani::Markers::BasicToken>;

/// The printed board on a table, on which tokens are laid.
class BoardTable : public Table {
public:
    static constexpr float kPixelsPerMillimetre = 3.5f;

    explicit BoardTable(Random& random);
    /// With a board at that scale, whose grid is in its middle, in place of the stand-in.
    BoardTable(Random& random, const Image& board);

    /// Lays the cards in this order. At a `sloppiness` of 1, each is up to 3 mm off in both directions, and up to 10
    /// degrees crooked; a large one, 2 degrees.
    void LayTokens(const Tokens& tokens, float sloppiness, Random& random);

    /// The middle of a cell, on the table.
    static cv::Point2f CellCentre(Vector2Int cell);

    /// The printed part of the board, on the table.
    static cv::Rect2f BoardArea();

    /// The card of a kind of token: its art, unless this is replaced.
    std::function<Image(Orvani::Markers::BasicTokenType)> card;
};

/// A board of small tokens of every kind and in every turn, with a large token on every other board.
Tokens RandomTokens(Random& random);

/// Gives a scanner the pictures of all small tokens.
void AddTokenImages(Orvani::Markers::BasicMapScanner& scanner);

}  // namespace Webcam
