/*
 * Photographs a simulated board with tokens on it and checks what BasicMapScanner reads from the
 * pictures. Laid puts tokens on a table, the shot turns the table into a picture, and Scan passes
 * that to the scanner. Two results come back: `current` holds what the last picture showed, and
 * `board` what has been gathered over several. That gathering is why tests call Reset between
 * unrelated boards, or scan a changed board more than once.
 */
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "Reader.h"
#include "markers/BoardGeometry.h"
#include "webcam/Art.h"
#include "webcam/BoardScene.h"

namespace Orvani::Markers {

// GoogleTest finds this by the namespace of its argument, so it has to stay in the namespace of
// BasicToken.
void PrintTo(const BasicToken& token, std::ostream* out) {
    *out << "type " << int(token.Type) << " at " << token.Position.x << "," << token.Position.y << " turned "
         << token.Orientation;
}

}  // namespace Orvani::Markers

namespace {

using enum BasicTokenType;

// GoogleTest makes a new fixture for each test, so the scanner starts with an empty board and the
// random numbers start again from the same seed.
class BoardScanner : public testing::Test {
protected:
    BoardScanner() {
        AddTokenImages(scanner);
        shot.Fit(BoardTable::BoardArea());
    }

    // A larger sloppiness lays the tokens less exactly; 0 is for tests that measure positions.
    BoardTable Laid(const Tokens& tokens, float sloppiness = 1) {
        BoardTable table(random);
        table.LayTokens(tokens, sloppiness, random);
        return table;
    }

    /// The gathered board.
    Tokens Scan(const Image& picture, int times = 1) {
        // The rows are reversed here and declared as BottomTop in the scan, and the two must
        // agree. Repeated scans use the very same picture.
        const std::vector<std::uint8_t> frame = BottomRowFirst(picture);
        for (int i = 0; i < times; ++i) {
            scanner.Scan({frame, picture.cols, picture.rows}, LineOrder::BottomTop, current, markers, board);
        }
        return board.BasicTokens();
    }

    Tokens Scan(const Table& table, int times = 1) { return Scan(shot.Photograph(table), times); }

    Random random{7};
    Shot shot{.frame = {1280, 720}, .turn = 190, .slant = 25, .blur = 0.9f, .noise = 4, .shade = 0.4f};
    BasicMapScanner scanner{64, 0.7f};
    BasicTokensList current, board;
    MarkersList markers;
};

/// Each small token in a column of its own, with a turn to each row.
Tokens EverySmallToken() {
    // Type and turn double as column and row, so a token read wrongly also disagrees with its
    // cell. The list runs row by row, and the tests compare it in that order.
    Tokens tokens;
    for (int turn = 0; turn < 4; ++turn) {
        for (int type = int(Vorrin); type <= int(Ice); ++type)
            tokens.push_back({BasicTokenType(type), {type, turn}, turn});
    }
    return tokens;
}

TEST_F(BoardScanner, KnowsEverySmallTokenInEveryTurnAtLowAndHighThresholds) {
    const Tokens tokens = EverySmallToken();
    // The first pair fixes the element type for the braces after it. The strictest threshold goes
    // with neater laying, as a crooked token matches its picture less well.
    for (const auto& [threshold, sloppiness] : {std::pair(0.6f, 1.0f), {0.7f, 1}, {0.85f, 0.4f}}) {
        scanner.Reset();
        scanner.SetThreshold(threshold);
        EXPECT_EQ(Scan(Laid(tokens, sloppiness)), tokens) << threshold;
    }
    // `markers` holds the markers found in the last picture, here the complete edge of the board.
    EXPECT_EQ(markers.Ids().size(), BoardGeometry::kEdgeMarkers.size());

    scanner.Reset();
    // At a threshold of 1 nothing on a photograph matches well enough, so no token is reported.
    scanner.SetThreshold(1);
    EXPECT_EQ(Scan(Laid(tokens)), Tokens());
}

TEST_F(BoardScanner, TakesNoTokenForAnotherWhoseOwnPictureIsMissing) {
    const Image picture = shot.Photograph(Laid(EverySmallToken()));
    for (const BoardGeometry::Token& kind : BoardGeometry::kTokens) {
        if (kind.IsLarge()) continue;
        // This scanner has the picture of one kind only, while the board shows the other small
        // kinds too. It must report the four turns in that kind's own column and nothing else.
        BasicMapScanner knowsOne(64, 0.7f);
        knowsOne.AddTokenImage(kind.type, {BottomRowFirst(Art(kind.art, {96, 96})), 96, 96}, LineOrder::BottomTop);
        knowsOne.Scan({BottomRowFirst(picture), 1280, 720}, LineOrder::BottomTop, current, markers, board);
        EXPECT_EQ(board.Positions(),
                  (std::vector<Vector2Int>{{kind.type, 0}, {kind.type, 1}, {kind.type, 2}, {kind.type, 3}}))
            << kind.art;
    }
}

TEST_F(BoardScanner, KnowsTheLargeTokensInEveryDirectionAndTheHeroOnThem) {
    const Vector2Int cells[] = {{1, 2}, {0, 4}, {3, 6}, {4, 1}};
    const Vector2Int heroCells[] = {{2, 6}, {4, 3}, {2, 2}, {0, 2}};
    for (int turn = 0; turn < 4; ++turn) {
        const Tokens tokens = {{BigPlayground, cells[turn], turn},
                               {BigWater, cells[turn] + Vector2Int(6, 0), turn},
                               {Vorrin, heroCells[turn], 2}};
        scanner.Reset();
        EXPECT_EQ(Scan(Laid(tokens)), tokens);
        // The hero has been taken off, and the second picture is needed because a token is not
        // dropped after one.
        EXPECT_EQ(Scan(Laid({tokens[0], tokens[1]}), 2), (Tokens{tokens[0], tokens[1]}));
    }
}

TEST_F(BoardScanner, ReportsCornersFromTheTokensOwnTopLeftInBufferRows) {
    Scan(Laid({{Snail, {2, 1}, 1}, {BigWater, {6, 2}, 0}}, 0));
    const Tokens seen = current.BasicTokens();
    ASSERT_EQ(seen.size(), 2u);
    // The offset is in millimetres from the centre of the token's cell, with y pointing down the
    // board.
    const auto expectCorner = [&](const BasicToken& token, int corner, cv::Point2f millimetresFromCell) {
        const cv::Point2f expected = shot.Project(BoardTable::CellCentre(token.Position) +
                                                  millimetresFromCell * BoardTable::kPixelsPerMillimetre);
        // Buffer rows run from the bottom: in a picture of 720 rows, row y becomes 719 - y. Up to
        // 4 pixels of difference are accepted.
        EXPECT_LT(glm::distance(token.Vertices.value()[corner], Vector2(expected.x, 719 - expected.y)), 4) << corner;
    };
    // With turn 1 the snail's own top left corner lies at the bottom left, so corner 0 is at {-12,
    // 12} and corner 1 at the top left.
    expectCorner(seen[0], 0, {-12, 12});
    expectCorner(seen[0], 1, {-12, -12});
    expectCorner(seen[1], 0, {-12, -12});
    // Corner 2 is opposite corner 0: from -12 to 68 and from -12 to 124 makes a token of 80 by 136
    // millimetres.
    expectCorner(seen[1], 2, {68, 124});
}

TEST_F(BoardScanner, KeepsWhatAHandCoversAndDropsWhatIsTakenAway) {
    const Tokens tokens = {{BigWater, {1, 1}, 0}, {Hill, {0, 0}, 0}, {Vorrin, {7, 4}, 1}, {Feather, {8, 4}, 3}};
    BoardTable table = Laid(tokens);
    ASSERT_EQ(Scan(table), tokens);

    table.Hand(BoardTable::CellCentre({1, 0}), 330);  // over three edge markers, too
    table.Hand(BoardTable::CellCentre({8, 4}), 280);
    EXPECT_EQ(Scan(table, 5), tokens);
    // The pictures with the hands yield no tokens of their own, so what the board still shows was
    // kept from before.
    EXPECT_EQ(current.BasicTokens(), Tokens());

    const Tokens changed = {{Hill, {0, 0}, 0}, {Vorrin, {7, 4}, 2}};
    // The snail joins the four tokens that were kept, which makes the five expected below.
    table.LayTokens({{Snail, {11, 7}, 0}}, 1, random);
    EXPECT_EQ(Scan(table).size(), 5u) << "the board is read around the hands";
    EXPECT_EQ(Scan(Laid(changed)).size(), 5u) << "one picture is not enough to take a token away";
    // The second picture without them removes the water, the feather and the snail, and the hero's
    // new turn is taken over.
    EXPECT_EQ(Scan(Laid(changed)), changed);
}

TEST_F(BoardScanner, IsNotMovedByPicturesWithoutAWholeBoard) {
    const Tokens tokens = {{Ice, {1, 1}, 0}, {Bridge, {10, 6}, 1}};
    ASSERT_EQ(Scan(Laid(tokens)), tokens);

    BoardTable half = Laid({{Snail, {2, 2}, 0}});
    // A sheet over part of the board. The snail laid beside it must not be added from such a
    // picture.
    half.Lay(Image(1100, 700, cv::Vec4b(120, 90, 60, 255)), BoardTable::CellCentre({9, 4}));
    // The genuine edge markers, sorted into four rows by id % 4: the right ids in an arrangement
    // that is not a board.
    Program edgeIdsInRows(4);
    for (const BoardGeometry::EdgeMarker& edge : BoardGeometry::kEdgeMarkers)
        edgeIdsInRows[edge.id % 4].push_back(edge.id);
    Table tiles({1280, 720}, random);
    Layout().Lay(edgeIdsInRows, tiles, {10, 100});

    for (const Image& picture : {Neat({}), Neat({{5, 100}, {820}}), tiles.Top(), shot.Photograph(half)}) {
        // Three scans are more than the two that would take a token away from a board seen whole.
        EXPECT_EQ(Scan(picture, 3), tokens);
        EXPECT_EQ(current.BasicTokens(), Tokens());
    }
    // An empty frame is refused, and the gathered board stays as it was.
    EXPECT_EQ(scanner.Scan({}, LineOrder::BottomTop, current, markers, board), kRefused);
    EXPECT_EQ(board.BasicTokens(), tokens);

    scanner.Reset();
    EXPECT_EQ(Scan(Neat({})), Tokens());
}

TEST_F(BoardScanner, RefusesAbsurdSettings) {
    EXPECT_EQ(BasicMapScanner(0, 0.7f).NativeContext(), nullptr);
    EXPECT_EQ(BasicMapScanner(1 << 20, 0.7f).NativeContext(), nullptr);
    // Only 0.75 is accepted; the values after it are out of range or no number, and leave it
    // unchanged.
    for (float threshold : {0.75f, -1.0f, 2.0f, NAN}) scanner.SetThreshold(threshold);
    EXPECT_EQ(scanner.Threshold(), 0.75f);

    const std::vector<std::uint8_t> snail = BottomRowFirst(Art("tokens/snail", {64, 64}));
    BasicMapScanner blind(64, 0.7f);
    // The snail's picture is offered for types that must refuse it. Had one been accepted, the
    // snail on the board would be found under that type.
    for (BasicTokenType type : {None, BigWater, BasicTokenType(12)}) {
        blind.AddTokenImage(type, {snail, 64, 64}, LineOrder::BottomTop);
    }
    blind.AddTokenImage(Snail, {}, LineOrder::BottomTop);
    const std::vector<std::uint8_t> frame = BottomRowFirst(shot.Photograph(Laid({{Snail, {2, 2}, 0}})));
    // A scanner without pictures still works and finds 0 tokens; only after Dispose is the call
    // refused.
    EXPECT_EQ(blind.Scan({frame, 1280, 720}, LineOrder::BottomTop, current, markers, board), 0);
    blind.Dispose();
    EXPECT_EQ(blind.Scan({frame, 1280, 720}, LineOrder::BottomTop, current, markers, board), kRefused);
}

}  // namespace
