/*
 * Reads a frame cell by cell and remembers the board from frame to frame. Scan() finds the
 * markers, locates the board by them and flattens it; a cell's sighting then comes from a large
 * token's marker, from its bare dot or from the picture matcher. A cell without a sighting counts
 * as hidden. Cell::Update() works each sighting into `held`, which Gathered() lists. Sightings are
 * in the board's millimetres until Scan() projects their corners into the picture.
 */
#include "markers/board/BoardScanner.h"

#include <algorithm>

#include "markers/Boundary.h"
#include "markers/board/BoardLocator.h"

namespace Vision {
namespace {

using BoardGeometry::kCell;
using BoardGeometry::kColumns;
using BoardGeometry::kRows;
using BoardGeometry::kSmallToken;
using BoardGeometry::kTokens;

constexpr int kFewestCellPixels = 16;
constexpr int kMostCellPixels = 256;

cv::Point CellAt(std::size_t index) {
    return cv::Point(index % kColumns, index / kColumns);
}

cv::Point2f CentreOf(cv::Point cell) {
    const BoardGeometry::Point centre = BoardGeometry::CellCentre(cell.x, cell.y);
    return {centre.x, centre.y};
}

// Counts counter-clockwise from 0 to 3: a top side that runs up the board, (0, -1), gives 1, and
// one that runs down gives -1 + 4 = 3.
int QuarterTurns(cv::Point2f across) {
    return (cvRound(std::atan2(-across.y, across.x) / (CV_PI / 2)) + 4) % 4;
}

}  // namespace

BoardScanner::BoardScanner(int cellPixels, float threshold) : cellPixels(cellPixels) {
    Require(cellPixels >= kFewestCellPixels && cellPixels <= kMostCellPixels);
    SetThreshold(threshold);
}

void BoardScanner::SetThreshold(float leastLikeness) {
    // A threshold that is not a number fails here too, and the old one stays.
    Require(leastLikeness > 0 && leastLikeness <= 1);
    threshold = leastLikeness;
}

void BoardScanner::AddPicture(BasicTokenType type, const Frame& picture) {
    // `None` must be ruled out first, since TokenOf() would index kTokens with -1 for it.
    Require(type != BasicTokenType::None && !BoardGeometry::TokenOf(type).IsLarge());
    cv::Mat1b card;
    picture.ToUprightGrey(card);
    matcher.Add(type, card);
}

TokenList BoardScanner::Scan(const Frame& frame, MarkerList& markers) {
    markers = MarkerList(finder.Find(frame), frame.Shape());
    const std::optional<cv::Matx33f> toPicture = LocateBoard(markers.Markers());
    if (!toPicture) return {};

    const FlatPaper board = FlatPaper::OfBoard(finder.Grey(), *toPicture, cellPixels);
    Sightings sightings = FindLargeTokens(markers, toPicture->inv());
    TokenList seen;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const cv::Point2f centre = CentreOf(CellAt(i));
        std::optional<Sighting>& sighting = sightings[i];
        // A large token's own cell is settled by its marker and not looked at again. The other
        // cells under it are, so small tokens on them can be found. A cell that is partly outside
        // the picture stays hidden.
        if (!sighting && frame.Shape().Contains(Project(*toPicture, Square(centre, kSmallToken)))) {
            sighting = LookAt(board, centre);
        }
        // Hidden cells are passed on too, because they break a run of equal sightings.
        cells[i].Update(sighting);
        if (!sighting || sighting->token.type == BasicTokenType::None) continue;
        seen.Add(CellAt(i), sighting->token);
        seen.AddCorners(Project(*toPicture, sighting->corners), frame.Shape());
    }
    return seen;
}

TokenList BoardScanner::Gathered() const {
    TokenList tokens;
    for (bool large : {true, false}) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Token& token = cells[i].held;
            if (token.type == BasicTokenType::None) continue;
            if (BoardGeometry::TokenOf(token.type).IsLarge() == large) tokens.Add(CellAt(i), token);
        }
    }
    return tokens;
}

BoardScanner::Sightings BoardScanner::FindLargeTokens(const MarkerList& markers, const cv::Matx33f& toBoard) {
    Sightings sightings;
    for (const Marker& marker : markers.Markers()) {
        const auto kind = std::ranges::find(kTokens, marker.id, &BoardGeometry::Token::markerId);
        if (kind == kTokens.end()) continue;
        const Quad square = Project(toBoard, marker.corners);
        const cv::Point2f across = Across(square) / Length(Across(square));
        // Derived from `across` instead of measured, so that the token comes out as a true
        // rectangle.
        const cv::Point2f down = -TurnedLeft(across);
        const cv::Point2f corner = Centre(square) - (across + down) * BoardGeometry::kLargeMarkerInset;
        // The middle of the token's own cell, counted in cells, so a token may lie nearly half a
        // cell off. Upright on column 2, row 1, its marker is centred at (74, 46) and its corner
        // is (58, 30); the middle (70, 42) gives (2.5, 1.5), hence index 14.
        const cv::Point2f place = (corner + (across + down) * (kSmallToken / 2)) / kCell;
        if (!cv::Rect2f(0, 0, kColumns, kRows).contains(place)) continue;
        sightings[cvFloor(place.y) * kColumns + cvFloor(place.x)] = {
            {kind->type, QuarterTurns(across)}, Parallelogram(corner, across * kind->Width(), down * kind->Height())};
    }
    return sightings;
}

std::optional<Sighting> BoardScanner::LookAt(const FlatPaper& board, cv::Point2f centre) const {
    // A visible dot is a sighting of no token, which can clear the cell. An empty optional would
    // mean hidden, and clear nothing.
    if (board.ShowsDotNear(centre)) return Sighting();
    return matcher.Match(board, centre, threshold);
}

/// A token appears at once, and stays while it is hidden. It takes two pictures in a row to change or remove it.
void BoardScanner::Cell::Update(const std::optional<Sighting>& sighting) {
    const std::optional<Token> seen = sighting ? std::optional(sighting->token) : std::nullopt;
    // Without the test of `seen`, two hidden pictures in a row would count as equal and an empty
    // optional would be read. If Hill is held and Water appears, the first picture only sets
    // `lastSeen` and the second changes `held`; a hidden one in between starts the count again.
    if (seen && (held.type == BasicTokenType::None || seen == lastSeen)) held = *seen;
    lastSeen = seen;
}

}  // namespace Vision
