/*
 * Builds a picture of a table with the game board on it, and random tokens to lay there. Places
 * start as cells or board millimetres and go through `OnTable` to become table pixels, so the
 * board, the tokens and the areas agree. `RandomTokens` picks cells that do not overlap, and
 * `LayTokens` places the matching pictures with a chosen sloppiness. `AddTokenImages` hands the
 * scanner art from the same source.
 */
#include "webcam/BoardScene.h"

#include <map>
#include <opencv2/imgproc.hpp>

#include "markers/BoardGeometry.h"
#include "markers/MarkerCode.h"
#include "webcam/Art.h"
#include "webcam/Shot.h"
#include "webcam/Tiles.h"

namespace Webcam {
namespace {

using namespace BoardGeometry;
using Orvani::Markers::BasicToken;

constexpr float kScale = BoardTable::kPixelsPerMillimetre;
constexpr float kTableMargin = 70;
constexpr float kPaperMargin = kMargin + 12;

// The board's zero point is the corner of its grid, which lies 70 mm in from the table's edges.
// Places down to -70 are thus still on the table.
cv::Point2f OnTable(Point onBoard) {
    return cv::Point2f(onBoard.x + kTableMargin, onBoard.y + kTableMargin) * kScale;
}

cv::Rect2f AroundGrid(float margin) {
    return {OnTable({-margin, -margin}), OnTable({kGridWidth + margin, kGridHeight + margin})};
}

/// Stands in for the printout, with no more on it than the scanner needs.
Image DrawBoard() {
    const cv::Rect2f paper = AroundGrid(kPaperMargin);
    const auto onPaper = [&](Point place) { return OnTable(place) - paper.tl(); };
    Image board(cv::Size(paper.size()), cv::Vec4b(246, 246, 242, 255));
    const cv::Scalar green(70, 130, 60, 255);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const cv::Rect cell(onPaper({column * kCell, row * kCell}), cv::Size(kCell * kScale, kCell * kScale));
            if ((row + column) % 2 == 0) board(cell).setTo(cv::Scalar(226, 242, 204, 255));
            cv::rectangle(board, cell, green, 1);
            cv::circle(board, onPaper(CellCentre(column, row)), kDotRadius * kScale, green, cv::FILLED, cv::LINE_AA);
        }
    }
    for (const EdgeMarker& edge : kEdgeMarkers) {
        const Image marker = MarkerImage(edge.id, cvRound(kEdgeMarker * kScale / MarkerCode::kCells));
        // A marker's cells are a whole number of pixels, so its size may differ a little from
        // `kEdgeMarker`; centring by the real size keeps it in place.
        marker.copyTo(board(cv::Rect(onPaper(edge.centre) - cv::Point2f(marker.size()) / 2, marker.size())));
    }
    return board;
}

const Image& StandInBoard() {
    static const Image board = DrawBoard();
    return board;
}

Image Card(BasicTokenType type) {
    static std::map<BasicTokenType, Image> cards;
    const Token& kind = TokenOf(type);
    Image& card = cards[kind.type];
    if (card.empty()) card = Art(kind.art, cv::Size2f(kind.Width(), kind.Height()) * kScale);
    return card;
}

/// The cell of a token that lies opposite its own.
Vector2Int FarCell(const BasicToken& token) {
    const Token& kind = TokenOf(token.Type);
    Vector2Int reach(kind.columns - 1, kind.rows - 1);
    // A quarter turn takes (x, y) to (y, -x): a token of 3 columns and 1 row reaches (2, 0), after
    // one turn (0, -2) and after two (-2, 0).
    for (int turn = 0; turn < token.Orientation; ++turn) reach = {reach.y, -reach.x};
    return token.Position + reach;
}

cv::Rect Footprint(const BasicToken& token) {
    const Vector2Int far = FarCell(token);
    // The far cell may lie to the left or above, so the union finds the corner: cells (4, 4) and
    // (4, 2) give an area 1 wide and 3 high from (4, 2).
    return cv::Rect(token.Position.x, token.Position.y, 1, 1) | cv::Rect(far.x, far.y, 1, 1);
}

}  // namespace

BoardTable::BoardTable(Random& random) : BoardTable(random, StandInBoard()) {}

BoardTable::BoardTable(Random& random, const Image& board)
    : Table(AroundGrid(kTableMargin).size(), random), card(Card) {
    Clutter(30, 25 * kScale, random);
    Lay(board, OnTable({kGridWidth / 2, kGridHeight / 2}));
}

void BoardTable::LayTokens(const Tokens& tokens, float sloppiness, Random& random) {
    // A sloppiness of 0 lays tokens exactly; 1 allows up to 3 mm along each axis and 10 degrees,
    // or 2 degrees for large ones.
    const auto slip = [&](float most) { return sloppiness * random.Float(-most, most); };
    for (const BasicToken& token : tokens) {
        const Token& kind = TokenOf(token.Type);
        // Halfway between opposite cells is the middle of the token, whatever its size and turn.
        const cv::Point2f middle = (CellCentre(token.Position) + CellCentre(FarCell(token))) / 2;
        const cv::Point2f offset{slip(3), slip(3)};
        Lay(card(token.Type), middle + offset * kScale, 90 * token.Orientation + slip(kind.IsLarge() ? 2 : 10));
    }
}

cv::Point2f BoardTable::CellCentre(Vector2Int cell) {
    return OnTable(BoardGeometry::CellCentre(cell.x, cell.y));
}

cv::Rect2f BoardTable::BoardArea() {
    return AroundGrid(kMargin + kEdgeGap);
}

Tokens RandomTokens(Random& random) {
    Tokens tokens;
    const auto tryToLay = [&](BasicTokenType first, BasicTokenType last) {
        const BasicToken token{BasicTokenType(random.Int(int(first), int(last))),
                               Vector2Int{random.Int(0, kColumns - 1), random.Int(0, kRows - 1)}, random.Int(0, 3)};
        const cv::Rect cells = Footprint(token);
        const auto isInTheWay = [&](const BasicToken& other) { return !(Footprint(other) & cells).empty(); };
        // A token that reaches beyond the grid loses part of itself in the intersection and is
        // refused.
        if ((cells & cv::Rect(0, 0, kColumns, kRows)) != cells || std::ranges::any_of(tokens, isInTheWay)) return;
        tokens.push_back(token);
    };
    // In half the cases one large token goes first, while the grid is empty and nothing but its
    // edge can refuse a place.
    if (random.Chance(0.5f)) {
        while (tokens.empty()) tryToLay(BasicTokenType::BigPlayground, BasicTokenType::BigWater);
    }
    // These are tries, not tokens: one that finds its place taken lays nothing.
    for (int tries = random.Int(20, 120); tries > 0; --tries) tryToLay(BasicTokenType::Vorrin, BasicTokenType::Ice);
    return tokens;
}

void AddTokenImages(Orvani::Markers::BasicMapScanner& scanner) {
    constexpr int kSide = 128;
    for (const Token& kind : kTokens) {
        if (kind.IsLarge()) continue;
        // The rows are turned over to match the line order named here, so the two must change
        // together.
        scanner.AddTokenImage(kind.type, {BottomRowFirst(Art(kind.art, {kSide, kSide})), kSide, kSide},
                              Orvani::Markers::LineOrder::BottomTop);
    }
}

}  // namespace Webcam
