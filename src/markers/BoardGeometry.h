#pragma once

#include <array>

#include "markers/Types.h"

/// The printed board and its tokens, for whoever scans or prints them. Lengths are in millimetres, and places count
/// right and down from the top left corner of the grid. A print may be scaled, if its tokens are scaled alike.
namespace BoardGeometry {

using Orvani::Markers::BasicTokenType;

struct Point {
    float x;
    float y;
};

inline constexpr int kColumns = 12;
inline constexpr int kRows = 8;
inline constexpr float kCell = 28;
inline constexpr float kGridWidth = kColumns * kCell;
inline constexpr float kGridHeight = kRows * kCell;

constexpr Point CellCentre(int column, int row) {
    return {(column + 0.5f) * kCell, (row + 0.5f) * kCell};
}

/// Every cell has a dot in its middle, at most half as bright as the plain ground around it. That is how the scanner
/// tells an empty cell from one under a hand.
inline constexpr float kDotRadius = 2.5f;
inline constexpr float kPlainGroundRadius = 9;

/// The side of an edge marker's black square, and the white gap between it and the grid.
inline constexpr float kEdgeMarker = 18;
inline constexpr float kEdgeGap = 4;

/// How far the ink reaches beyond the grid. That makes 380 x 268: it fits on A3, and each half on A4 and on Letter.
inline constexpr float kMargin = kEdgeGap + kEdgeMarker;

struct EdgeMarker {
    int id;
    Point centre;
};

/// Upright, and none of them on the seam between the two halves. No tile of any edition has one of these ids.
inline constexpr std::array<EdgeMarker, 16> kEdgeMarkers = [] {
    constexpr float kOut = kEdgeGap + kEdgeMarker / 2;
    std::array<EdgeMarker, 16> markers{};
    int count = 0;
    const auto add = [&](float x, float y) {
        markers[count] = {800 + count, {x, y}};
        ++count;
    };
    for (float y : {-kOut, kGridHeight + kOut}) {
        for (float x : {-kOut, 2 * kCell, 4.75f * kCell, 7.25f * kCell, 10 * kCell, kGridWidth + kOut}) add(x, y);
    }
    for (float y : {2.5f * kCell, 5.5f * kCell}) {
        for (float x : {-kOut, kGridWidth + kOut}) add(x, y);
    }
    return markers;
}();

/// A token is this much smaller than the cells that it covers.
inline constexpr float kTokenPlay = 4;
inline constexpr float kSmallToken = kCell - kTokenPlay;

/// Upright, a large token's track runs up the board, and the token's own cell is its top left one. Its marker is a
/// part of its picture, with its middle this far from the top and the left edge.
inline constexpr float kLargeMarkerInset = 16;

struct Token {
    BasicTokenType type;
    const char* art;  ///< The whole card, from edge to edge.
    int columns = 1;
    int rows = 1;
    int markerId = -1;  ///< Only the large tokens have one; the others are known by their pictures.

    constexpr bool IsLarge() const { return markerId >= 0; }
    constexpr float Width() const { return columns * kCell - kTokenPlay; }
    constexpr float Height() const { return rows * kCell - kTokenPlay; }
};

inline constexpr std::array<Token, 11> kTokens = {{
    {BasicTokenType::BigPlayground, "tokens/big-playground", 3, 5, 820},
    {BasicTokenType::BigWater, "tokens/big-water", 3, 5, 821},
    {BasicTokenType::Vorrin, "tokens/vorrin"},
    {BasicTokenType::Hill, "tokens/hill"},
    {BasicTokenType::Obstacle, "tokens/obstacle"},
    {BasicTokenType::Bridge, "tokens/bridge"},
    {BasicTokenType::Checkpoint, "tokens/checkpoint"},
    {BasicTokenType::Snail, "tokens/snail"},
    {BasicTokenType::Feather, "tokens/feather"},
    {BasicTokenType::Water, "tokens/water"},
    {BasicTokenType::Ice, "tokens/ice"},
}};

/// For any type but `None`.
constexpr const Token& TokenOf(BasicTokenType type) {
    return kTokens[static_cast<int>(type) - 1];
}

}  // namespace BoardGeometry
