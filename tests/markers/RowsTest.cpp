/*
 * Lays known programs on a drawn table, photographs them and expects the same rows of ids back.
 * The Sorter tests judge single pictures, through slant, crooked rows, turned tiles and mirroring.
 * The Merger tests film a table frame by frame: each shaken picture is read by the reader, and its
 * rows are merged into a program that outlives the frame. That merged program carries over from
 * one Film call to the next, so the order of the calls matters within a test.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "Reader.h"
#include "capture/markers/CumulativeMerger.h"
#include "webcam/ProgramScene.h"

namespace {

constexpr int kStart = 1;
constexpr int kEnd = 2;

/// The program less the tiles that were not seen, so that the rows can be judged apart from the finding.
Program Seen(const Program& laid, std::vector<int> seen) {
    // Each sighting is spent on the first laid tile with its id, which is why the list is taken by
    // value. With {6, 100}, {6} laid and 6, 100 seen, the result is {6, 100} alone, whichever 6
    // was missed.
    Program rows;
    for (const std::vector<int>& row : laid) {
        std::vector<int>& kept = rows.emplace_back();
        for (const int id : row) {
            if (const auto there = std::ranges::find(seen, id); there != seen.end()) {
                kept.push_back(id);
                seen.erase(there);
            }
        }
        // A row with no tile seen leaves no trace in a picture, so it must not stand here as an
        // empty row.
        if (kept.empty()) rows.pop_back();
    }
    return rows;
}

TEST(Sorter, ReadsProgramsFromRoughPictures) {
    Reader reader;
    int tiles = 0;
    int missed = 0;
    for (int seed = 0; seed < 20; ++seed) {
        const ProgramScene scene(seed % 2 ? 28 : 42, seed);
        const Program read = reader.Read(scene.picture);
        // Uses the markers that the Read above left behind, so no other picture may be read in
        // between.
        const Program seen = Seen(scene.program, reader.markers.Ids());
        EXPECT_EQ(read, seen) << seed;
        const auto count = [](const Program& program) {
            return int(std::ranges::distance(program | std::views::join));
        };
        // Tiles are summed over all seeds, as the limit below is on the total: of 400 laid, 10 may
        // be missed.
        tiles += count(scene.program);
        missed += count(scene.program) - count(seen);
    }
    // Now and then the roughest camera blurs a far tile's margin shut, or its grain hides a cell: the benchmark counts
    // how often, band by band.
    EXPECT_LE(missed, tiles / 40) << "of " << tiles;
}

TEST(Sorter, FollowsLongCrookedRowsUnderTheSteepestSlant) {
    const Program program = {{kStart}, {7, 11, 4, 15, 19}, {8}, {23, 27, 31, 12}, {16, 20, 35, 39, 43}, {kEnd}};
    Reader reader;
    for (int view = 0; view < 12; ++view) {
        Random random(view);
        Table table({1500, 800}, random);
        const Layout layout{.crookedness = 1.3f, .seed = random.Next()};
        layout.Lay(program, table, {30, 70});
        // Turn and slant direction advance by different steps, so each view pairs them anew.
        Shot shot{.frame = {1280, 720}, .turn = 75.0f * view, .slant = 30, .slantTowards = 50.0f * view, .blur = 0.7f};
        // Measured by the same layout and from the same corner as the tiles were laid, or the
        // frame could cut off the ends of the crooked rows.
        shot.Fit({{30, 70}, layout.Measure(program)});
        EXPECT_EQ(reader.Read(shot.Photograph(table)), program) << view;
    }
}

TEST(Sorter, KeepsATileThatLiesUpsideDownInItsRow) {
    Layout layout;
    layout.tile = [](int id) {
        Image tile = StandInTile(id);
        if (id == 8) cv::rotate(tile.clone(), tile, cv::ROTATE_180);
        return tile;
    };
    Random random(1);
    Table table({800, 600}, random);
    const Program program = {{8, 5}, {6, 12}};
    layout.Lay(program, table, {30, 30});
    Reader reader;
    EXPECT_EQ(reader.Read(table.Top()), program);

    // The other sorter gets the markers already found above, so both are judged on one detection.
    MarkersListsList rows;
    HomographicSorter().Sort(reader.markers, rows);
    EXPECT_EQ(rows.Ids(), program);
}

TEST(Sorter, FindsStartAboveEndUnderOneLineOrderOnly) {
    const Program program = {{kStart}, {kEnd}};
    const Image plain = Neat(program);
    Image mirrored;
    // Flip code 1 swaps left and right only: start stays above end, but each marker becomes its
    // own mirror image.
    cv::flip(plain, mirrored, 1);
    Reader reader;
    reader.detector.SetAllowedIds({{kStart, kEnd}});
    EXPECT_EQ(reader.Read(plain, LineOrder::BottomTop), program);
    // The same reader has just read this picture with success, so this also shows that no rows
    // linger from the read before.
    EXPECT_EQ(reader.Read(plain, LineOrder::TopBottom), Program());
    EXPECT_EQ(reader.Read(mirrored, LineOrder::TopBottom), program);
    EXPECT_EQ(reader.Read(mirrored, LineOrder::BottomTop), Program());
}

/// The camera window in video mode, held by an unsteady hand.
class Merger : public testing::Test {
protected:
    // Also stores the tile centres for the test, replacing those of the table laid before. The
    // wood is seeded alike each time, and the height leaves two row pitches beyond the rows.
    Table Laid(const Program& program) {
        Random wood(1);
        Table table({900, int(program.size() + 2) * kRowPitch}, wood);
        centres = Layout().Lay(program, table, {60, kRowPitch});
        return table;
    }

    // Rows start one pitch down the table, so the middle of row 0 is at 1.5 pitches and that of
    // row 2 at 3.5.
    void AimAtRow(float row) { shot.target = {400, (row + 1.5f) * kRowPitch}; }

    Program Film(const Table& table, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Shakes a copy, so that the jolts do not add up and the camera stays near its aim.
            Shot shaken = shot;
            shaken.target += cv::Point2f{random.Float(-6, 6), random.Float(-6, 6)};
            shaken.turn += random.Float(-2, 2);
            shaken.seed = random.Next();
            mostRowsSeen = std::max(mostRowsSeen, reader.Read(shaken.Photograph(table)).size());
            merger.Merge(reader.rows, merged);
        }
        return merged.Ids();
    }

    Random random{3};
    Shot shot{.frame = {560, 420}, .zoom = 0.55f, .slant = 15, .blur = 0.7f, .noise = 3, .shade = 0.3f};
    std::vector<std::vector<cv::Point2f>> centres;
    std::size_t mostRowsSeen = 0;
    Reader reader;
    CumulativeMerger merger{{{kStart, 99}}, {kStart}, {kEnd}};
    MarkersListsList merged;
};

TEST_F(Merger, GathersThirtyRowsWithRepeatsInOneSweepEitherWay) {
    // The rows come to 2 + 12 + 5 * 2 + 6 = 30.
    Program program = {{kStart}, {7, 104}};
    program.insert(program.end(), 12, {6, 100});  // more equal rows than one picture holds
    for (int i = 0; i < 5; ++i) program.insert(program.end(), {{5}, {6, 100}});
    program.insert(program.end(), {{7, 104}, {9, 101, 108}, {10}, {10}, {10}, {kEnd}});
    ASSERT_EQ(program.size(), 30u);
    const Table table = Laid(program);

    for (float rowsPerFrame : {0.25f, -0.4f}) {
        // Without this the second sweep would start from the finished program and prove nothing.
        merger.Reset();
        for (float row = rowsPerFrame > 0 ? 2 : 27; row >= 2 && row <= 27; row += rowsPerFrame) {
            AimAtRow(row);
            Film(table);
        }
        EXPECT_EQ(merged.Ids(), program) << rowsPerFrame;
    }
    // No picture held all 12 equal rows, so their number can only have come from joining frames.
    EXPECT_LE(mostRowsSeen, 10u);
}

TEST_F(Merger, RidesOutAHandAndAGlanceAside) {
    const Program program = {{kStart}, {6, 100}, {6, 100}, {7, 101, 104}, {5}, {kEnd}};
    const Table table = Laid(program);
    AimAtRow(2.5f);
    ASSERT_EQ(Film(table, 10), program);

    Table covered = table;
    // Row 3 is {7, 101, 104}; the hand lies to the right of its first tile.
    covered.Hand(centres[3][0] + cv::Point2f(100, 0), 200);
    for (int frame = 0; frame < 25; ++frame) ASSERT_EQ(Film(covered), program) << frame;
    // Makes sure that the hand did hide something, or the loop above would pass without any
    // merging.
    ASSERT_NE(reader.rows.Ids(), program);

    Film(table, 10);
    shot.target.x -= 400;  // the ends of the rows leave the picture, for longer than a hand is borne
    EXPECT_EQ(Film(table, 50), program);
    ASSERT_NE(reader.rows.Ids(), program);
    // These tiles have neither start nor end, and must not displace the program already gathered.
    EXPECT_EQ(Film(Laid({{40}, {44}}), 15), program);  // spare tiles
}

TEST_F(Merger, FollowsWhatTheChildChanges) {
    struct Step {
        const char* what;
        Program program;
        // Only the program after the last of these frames is checked. An added tile must show
        // after a single frame, while tiles taken away are given 50.
        int frames;
    };
    const Step steps[] = {
        {"laid", {{kStart}, {6, 100}, {6, 100}, {5}, {kEnd}}, 10},
        {"a tile changed", {{kStart}, {6, 100}, {6, 104}, {5}, {kEnd}}, 6},
        {"a tile added", {{kStart}, {6, 100}, {6, 104}, {5, 108}, {kEnd}}, 1},
        {"a row put in", {{kStart}, {6, 100}, {9}, {6, 104}, {5, 108}, {kEnd}}, 10},
        {"a tile and a row taken away", {{kStart}, {6}, {9}, {6, 104}, {kEnd}}, 50},
        {"another program", {{kStart}, {13}, {17}, {21}, {25}, {29}, {kEnd}}, 20},
    };
    AimAtRow(3);
    // The merger is not reset between steps, so each program must grow out of the one before it.
    for (const Step& step : steps) EXPECT_EQ(Film(Laid(step.program), step.frames), step.program) << step.what;

    // Once reset, an empty table must give an empty program, though merged still holds the last
    // one until the next frame.
    merger.Reset();
    EXPECT_EQ(Film(Laid({})), Program());
}

}  // namespace
