/*
 * Checks the printed sheets without starting the game: tiles must read back as themselves, the
 * sheets must hold enough of them, and the board must be recognised with tokens lying on it.
 * Pictures of the paper are drawn, turned bottom row first and handed straight to a TileReader or
 * a BasicMapScanner. Both are told LineOrder::BottomTop, which has to agree with that turning.
 */
#include "CameraGame.h"
#include "capture/camera/scan/TileReader.h"
#include "level/file/LevelDefinition.h"
#include "markers/BoardGeometry.h"
#include "print/Printer.h"

using namespace Orvani::Markers;

namespace {

TEST(Printouts, EveryTileReadsAsItselfInEveryLanguageAndInGrey) {
    const std::tuple<const char*, const char*, Paper::Ink> cases[] = {{"pento", "English", Paper::Ink::Grey},
                                                                      {"casko", "Polish", Paper::Ink::Colour},
                                                                      {"twistel", "Arabic (U.A.E.)", Paper::Ink::Grey},
                                                                      {"vexo", "Arabic (U.A.E.)", Paper::Ink::Colour}};
    for (const auto& [edition, language, ink] : cases) {
        const Paper::Tiles tiles(edition, language, ink);
        ASSERT_FALSE(tiles.pieces.empty());
        TileReader reader(tiles.catalogue, LineOrder::BottomTop);
        // The fixed seed gives each piece the same slight turn in every run, so a failure can be
        // repeated.
        Random random(1);
        const Webcam::Table bare({700, 300}, random);
        for (const auto& [id, piece] : tiles.pieces) {
            Webcam::Table table = bare;
            table.Lay(piece, {350, 150}, random.Float(-10, 10));
            const Webcam::Shot shot{.frame = {420, 180}, .target = {350, 150}, .zoom = 0.6f, .blur = 0.7f, .noise = 3};
            const auto frame = Webcam::BottomRowFirst(shot.Photograph(table));
            // Reset forgets the rows of the piece before, but sightings of foreign markers are
            // counted on across it. A reader shared by all the pieces is therefore the stricter
            // check.
            reader.Reset();
            // As often as it takes for an icon that passes for a foreign marker to raise the window.
            for (int i = 0; i < 10; ++i) reader.AddPhoto({frame, shot.frame.width, shot.frame.height});
            EXPECT_EQ(reader.Rows(), MarkerProgram({{id}})) << edition;
            EXPECT_FALSE(reader.SeesWrongTiles()) << edition << ' ' << id;
        }
    }
}

TEST(Printouts, HoldTilesForEverySolution) {
    for (const char* edition : {"pento", "casko", "twistel"}) {
        const Paper::Tiles tiles(edition);
        for (const std::string& level : LevelDefinition::List(edition))
            EXPECT_NO_THROW(tiles.Take(LevelDefinition::Load(edition, level).solution)) << edition << ' ' << level;
    }

    const BlocksManager catalogue = BlocksManager::Load("twistel");
    // One set must do for either program, not for both at once. STEP is needed 30 or 20 times, so
    // 30 are printed; each 77 takes two sevens, which makes 60; and one BEGIN is added though
    // neither program names it.
    const std::vector<int> ids = Print::TilesFor(catalogue, {Rows(30, "STEP 77"), Rows(20, "STEP 1")});
    const auto count = [&](BlockKind kind) {
        return std::ranges::count(ids, kind, [&](int id) { return catalogue.KindOf(id); });
    };
    EXPECT_EQ(std::tuple(count(BlockKind::STEP), count(BlockKind::DIGIT_7), count(BlockKind::BEGIN)),
              std::tuple(30, 60, 1));
}

TEST(Printouts, TheBoardIsScannedWithEveryToken) {
    using enum BasicTokenType;
    const Webcam::Tokens tokens{{BigPlayground, {0, 0}, 0}, {BigWater, {9, 0}, 0}, {Vorrin, {4, 1}, 1},
                                {Hill, {5, 2}, 0},          {Obstacle, {6, 2}, 0}, {Bridge, {7, 4}, 0},
                                {Checkpoint, {0, 7}, 0},    {Snail, {3, 6}, 0},    {Feather, {11, 7}, 0},
                                {Water, {5, 7}, 0},         {Ice, {8, 6}, 0}};
    for (const Paper::Board& board : {Paper::Board(), Paper::Board(Paper::Board::Sheets::TwoA4, Paper::Ink::Grey)}) {
        BasicMapScanner scanner(64, 0.7f);
        Webcam::AddTokenImages(scanner);
        BasicTokensList current, all;
        MarkersList markers;
        const auto frame = Webcam::BottomRowFirst(board.Photograph(tokens));
        scanner.Scan({frame, 1280, 720}, LineOrder::BottomTop, current, markers, all);

        // The board's art and the tokens' pictures show no marker but the board's own.
        for (const int id : markers.Ids()) {
            // The two counts are added and turned into a bool, so an id found in either table of
            // the board counts as its own.
            const bool boards = std::ranges::count(BoardGeometry::kEdgeMarkers, id, &BoardGeometry::EdgeMarker::id) +
                                std::ranges::count(BoardGeometry::kTokens, id, &BoardGeometry::Token::markerId);
            EXPECT_TRUE(boards) << id;
        }
        const Webcam::Tokens found = all.BasicTokens();
        // The size catches a token that was seen but not laid, which the loop below would miss.
        EXPECT_EQ(found.size(), tokens.size());
        for (const BasicToken& token : tokens) {
            // Tokens are matched by position, so the order in which the scanner lists them does
            // not matter.
            const auto there = std::ranges::find(found, token.Position, &BasicToken::Position);
            EXPECT_TRUE(there != found.end() && there->Type == token.Type) << int(token.Type);
        }
    }
}

}  // namespace
