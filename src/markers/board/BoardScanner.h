#pragma once

#include "markers/BoardGeometry.h"
#include "markers/board/TokenMatcher.h"
#include "markers/find/MarkerFinder.h"

namespace Vision {

/// Reads the tokens on a printed board, and gathers a steady board over the pictures that it is shown.
class BoardScanner {
public:
    BoardScanner(int cellPixels, float threshold);

    void AddPicture(BasicTokenType type, const Frame& picture);

    /// The tokens of this picture, with their corners. A picture without a board has none, and changes nothing.
    TokenList Scan(const Frame& frame, MarkerList& markers);

    /// The large tokens come first, so that what stands on them is built after them.
    TokenList Gathered() const;
    void Reset() { cells = {}; }

    float Threshold() const { return threshold; }
    void SetThreshold(float leastLikeness);

private:
    template <class Value>
    using PerCell = std::array<Value, BoardGeometry::kColumns * BoardGeometry::kRows>;

    /// What one picture shows of each cell; nothing where it is hidden.
    using Sightings = PerCell<std::optional<Sighting>>;

    struct Cell {
        void Update(const std::optional<Sighting>& sighting);

        Token held;
        std::optional<Token> lastSeen;
    };

    static Sightings FindLargeTokens(const MarkerList& markers, const cv::Matx33f& toBoard);
    std::optional<Sighting> LookAt(const FlatPaper& board, cv::Point2f centre) const;

    int cellPixels;
    float threshold = 0;
    MarkerFinder finder;
    TokenMatcher matcher;
    PerCell<Cell> cells;
};

}  // namespace Vision
