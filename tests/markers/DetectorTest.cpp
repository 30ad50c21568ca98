/*
 * Pictures drawn or photographed from a made-up table go through a Reader, and the ids, corners or
 * rows of ids it gives back are compared with what was laid there. Some scenes hold no marker at
 * all and must give an empty result. One native call goes past the Reader's own methods to vary
 * pixel format and row order. The last test uses the Reader only to fill a marker list, which it
 * hands to a buffer of recent frames and gets back from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>

#include "Reader.h"
#include "base/Assets.h"
#include "capture/markers/CyclicBuffer.h"
#include "markers/Api.h"
#include "markers/MarkerCode.h"
#include "webcam/Art.h"

namespace {

// Works on its own copy, so that a comparison does not depend on the order in which the detector
// lists its finds.
std::vector<int> Sorted(std::vector<int> ids) {
    std::ranges::sort(ids);
    return ids;
}

// The ids fill a grid of 32 by 32 squares of 40 pixels. A marker is 28 pixels wide, 4 to a cell,
// and starts 6 pixels into its square, so 12 white pixels part it from its neighbour. Id 33 lies
// in column 1, row 1, with its corner at (46, 46).
TEST(Detector, ReadsEveryIdAsOpenCvDrawsItInEveryTurn) {
    const auto dictionary = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_ARUCO_ORIGINAL);
    cv::Mat1b sheet(32 * 40, 32 * 40, 255);
    for (int id = 0; id < 1024; ++id) {
        cv::aruco::drawMarker(dictionary, id, 28, sheet(cv::Rect(id % 32 * 40 + 6, id / 32 * 40 + 6, 28, 28)));
    }
    Image picture;
    cv::cvtColor(sheet, picture, cv::COLOR_GRAY2RGBA);
    Program expected(32, std::vector<int>(32));
    for (int row = 0; row < 32; ++row) std::iota(expected[row].begin(), expected[row].end(), 32 * row);

    // The expected rows stay the same while the picture turns, so rows must follow the way the
    // markers stand, not the way the picture lies. A new Reader for each turn keeps one reading
    // from helping the next.
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(Reader().Read(picture), expected) << turn;
        cv::rotate(picture.clone(), picture, cv::ROTATE_90_CLOCKWISE);
    }
}

TEST(Detector, TakesEveryPixelFormatAndCountsRowsAsTheyLieInTheBuffer) {
    // Red on blue has the contrast of a marker only when the channels are taken in the right order.
    Image picture(120, 160, cv::Vec4b(255, 0, 0, 255));
    // In grey, the red paper comes to about 76 and the blue ink to about 29. With red and blue
    // swapped, the ink would be the lighter of the two.
    cv::Mat1b ink;
    cv::extractChannel(MarkerImage(77, 8), ink, 0);
    picture(cv::Rect(12, 22, 72, 72)).setTo(cv::Scalar(0, 0, 255, 255), ink < 128);
    const auto converted = [&](int code) {
        cv::Mat result;
        cv::cvtColor(picture, result, code);
        return result;
    };
    // YUY2 has two bytes a pixel, brightness first and then a colour byte by turns of two kinds;
    // 128 is neutral for both.
    cv::Mat yuy2;
    cv::merge(std::vector<cv::Mat>{converted(cv::COLOR_RGBA2GRAY), cv::Mat1b(picture.size(), 128)}, yuy2);
    const std::pair<PixelFormat, cv::Mat> formats[] = {{PixelFormat::Gray, converted(cv::COLOR_RGBA2GRAY)},
                                                       {PixelFormat::BGR, converted(cv::COLOR_RGBA2BGR)},
                                                       {PixelFormat::BGRA, converted(cv::COLOR_RGBA2BGRA)},
                                                       {PixelFormat::RGB, converted(cv::COLOR_RGBA2RGB)},
                                                       {PixelFormat::RGBA, picture},
                                                       {PixelFormat::YUY2, yuy2}};
    // Pixel centres lie on whole numbers. The picture's white rim is one cell of 8 pixels, so the
    // ink starts at pixel 12 + 8 = 20, whose outer edge is 19.5, and ends after 56 pixels at 75.5.
    const Quad fromTop = {{{19.5f, 29.5f}, {75.5f, 29.5f}, {75.5f, 85.5f}, {19.5f, 85.5f}}};

    Reader reader;
    for (const auto& [format, pixels] : formats) {
        for (LineOrder order : {LineOrder::TopBottom, LineOrder::BottomTop}) {
            SCOPED_TRACE(testing::Message() << "format " << int(format) << ", order " << int(order));
            cv::Mat buffer = pixels.clone();
            if (order == LineOrder::BottomTop) cv::flip(pixels, buffer, 0);
            // No row step is passed, so the rows must lie end to end in memory, as they do in a
            // clone.
            om_detector_detect(reader.detector.NativeContext(), buffer.data, buffer.cols, buffer.rows, int(order),
                               int(format), reader.markers.NativeContext());
            const std::vector<Marker> markers = reader.markers.Markers();
            ASSERT_EQ(markers.size(), 1u);
            EXPECT_EQ(markers[0].Id, 77);
            for (int i = 0; i < 4; ++i) {
                // A corner's height is its row in the buffer in both orders. In the flipped buffer
                // of 120 rows, 29.5 becomes 119 - 29.5 = 89.5, while the order of the corners
                // stays as it is seen upright.
                const Vector2 expected(fromTop[i].x, order == LineOrder::TopBottom ? fromTop[i].y : 119 - fromTop[i].y);
                EXPECT_LT(glm::distance(markers[0].Vertices[i], expected), 0.5f) << "corner " << i;
            }
        }
    }
}

TEST(Detector, ListsAndCountsByItsModeAndRanges) {
    struct Case {
        DetectionMode mode;
        std::vector<Range> allowed, forbidden;
        std::vector<int> listed;
        int result;
    };
    // With allowed ranges given, an id in no range is dropped, as the second case shows; with none
    // given, whatever is not forbidden is listed. Mode None ignores both lists, so 10 is listed
    // though forbidden. The result need not be the length of the list: the second case lists 20
    // and returns 0.
    const Case cases[] = {
        {DetectionMode::Negative, {{0, 9}, {20, 20}}, {{10, 19}, {21, 1023}}, {9, 20}, 2},
        {DetectionMode::Negative, {{20, 20}}, {}, {20}, 0},
        {DetectionMode::Negative, {}, {{10, 20}}, {9, 500, 1023}, 2},
        {DetectionMode::Positive, {{9, 20}}, {{500, 500}}, {9, 10, 20}, 3},
        {DetectionMode::None, {{9, 9}}, {{10, 10}}, {9, 10, 20, 500, 1023}, 5},
    };
    const Image picture = Neat({{9, 10}, {20, 500, 1023}});
    for (const Case& test : cases) {
        // Mode and ranges stay with a detector, so each case needs a new one.
        Reader reader;
        reader.detector.SetDetectionMode(test.mode);
        reader.detector.SetAllowedIds(test.allowed);
        reader.detector.SetForbiddenIds(test.forbidden);
        EXPECT_EQ(reader.Detect(picture), test.result);
        EXPECT_EQ(Sorted(reader.markers.Ids()), test.listed);
    }
}

TEST(Detector, SeesNothingOnAClutteredTable) {
    Reader reader;
    Random random(5);
    for (int scene = 0; scene < 20; ++scene) {
        Table table({1000, 1000}, random);
        table.Clutter(120, 70, random);
        Shot shot = Shot::Rough({800, 600}, random);
        shot.target = {500, 500};
        reader.Detect(shot.Photograph(table));
        // Comparing with an empty list makes a failure print the ids that were wrongly read.
        EXPECT_EQ(reader.markers.Ids(), std::vector<int>()) << scene;
    }
}

TEST(Detector, TakesNoWhiteIconOnADarkBlockForAMarker) {
    // Dots in the middles of a marker's white cells spell its id, but do not fill the grid: sharp or blurred, turned
    // or not, from cells of 8 pixels up.
    for (const int id : {1019, 341, 77}) {
        for (const float cell : {8.0f, 11.5f, 20.0f, 33.0f}) {
            Random random(id);
            Image icon(cvRound(9 * cell), cvRound(9 * cell), cv::Vec4b(36, 90, 74, 255));
            for (int row = 1; row <= 5; ++row) {
                for (int column = 1; column <= 5; ++column) {
                    if (!MarkerCode::IsWhite(id, column, row)) continue;
                    // Columns and rows 1 to 5 are the cells inside the marker's border. One more
                    // cell of block lies outside that border, so the middle of column 1 is at 2.5
                    // cells, or 20 pixels for cells of 8.
                    const cv::Point2f middle = cv::Point2f(column + 1.5f, row + 1.5f) * cell;
                    // The last argument gives centre and radius four fractional bits, hence the
                    // factor 16. A radius of 0.35 cells leaves block colour between dots in
                    // neighbouring cells.
                    cv::circle(icon, middle * 16, cvRound(0.35f * cell * 16), cv::Scalar::all(255), cv::FILLED,
                               cv::LINE_AA, 4);
                }
            }
            Table table({cvRound(14 * cell), cvRound(14 * cell)}, random);
            // The grey card is 11 cells wide and the block 9, which leaves a lighter rim of one
            // cell when the block is not turned.
            table.Lay(Image(cvRound(11 * cell), cvRound(11 * cell), cv::Vec4b(170, 170, 170, 255)),
                      {7 * cell, 7 * cell});
            table.Lay(icon, {7 * cell, 7 * cell}, random.Float(0, 90));
            for (const float blur : {0.0f, 1.0f}) {
                const Shot shot{.frame = table.Top().size(), .target = {7 * cell, 7 * cell}, .blur = blur, .noise = 2};
                EXPECT_EQ(Reader().Read(shot.Photograph(table)), Program())
                    << id << ", " << cell << " px, blur " << blur;
            }
        }
    }
}

TEST(Detector, FindsNothingInAPlainFrameInNoiseOrAmongTheBlocksIcons) {
    Reader reader;
    // A frame of 2 by 2 pixels has no room for a marker and must still be handled.
    for (const cv::Size size : {cv::Size(2, 2), cv::Size(640, 480)}) {
        for (const int grey : {0, 128, 255})
            EXPECT_EQ(reader.Read(Image(size, cv::Vec4b(grey, grey, grey, 255))), Program());
    }
    for (int seed = 1; seed <= 3; ++seed) {
        Image noise(480, 640);
        cv::RNG(seed).fill(noise, cv::RNG::UNIFORM, 0, 256);
        EXPECT_EQ(reader.Read(noise), Program()) << seed;
    }

    // Every icon, white on its block, as large as a tile's marker and larger, seen sharp and blurred.
    std::vector<std::string> icons;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Path("art/blocks"))) {
        icons.push_back("blocks/" + file.path().stem().string());
    }
    // Without this, an empty folder would let the checks below pass on a bare table.
    ASSERT_GT(icons.size(), 50u);
    const cv::Vec4b blocks[] = {{142, 91, 208, 255}, {36, 136, 74, 255}, {43, 118, 204, 255}, {212, 63, 60, 255}};
    constexpr int kAcross = 12;
    Random random(3);
    for (const int iconPixels : {24, 40, 64, 110}) {
        const int pitch = iconPixels * 3 / 2;
        Table table({kAcross * pitch, int(icons.size() + kAcross - 1) / kAcross * pitch}, random);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // Whole-number division gives the row: icon 13 goes to column 1, row 1, and its centre
            // is 1.5 pitches from both edges.
            const cv::Point2f centre = cv::Point2f(i % kAcross + 0.5f, i / kAcross + 0.5f) * pitch;
            // Block and icon share one turn, so the icon stays square to its block.
            const float turn = random.Float(-20, 20);
            table.Lay(Image(pitch - 4, pitch - 4, blocks[i % std::size(blocks)]), centre, turn);
            table.Lay(Art(icons[i], {iconPixels, iconPixels}), centre, turn);
        }
        for (const float blur : {0.0f, 1.0f}) {
            Shot shot{.frame = {1280, 720}, .blur = blur, .noise = 2};
            shot.Fit({{0, 0}, cv::Size2f(table.Top().size())});
            EXPECT_EQ(reader.Read(shot.Photograph(table)), Program()) << iconPixels << " px, blur " << blur;
        }
    }
}

TEST(Detector, FollowsAChangeOfFrameSizeFromCloseUpToFarAway) {
    Random random(2);
    Table table({400, 400}, random);
    table.Lay(StandInTile(44), {200, 200});
    // One Reader takes all the views, so whatever it keeps from a frame of one size must not spoil
    // the next, larger or smaller. The last size is odd both ways.
    Reader reader;
    const std::pair<cv::Size, float> views[] = {{{640, 480}, 5}, {{1920, 1080}, 0.4f}, {{161, 97}, 1}};
    for (const auto& [size, zoom] : views) {
        const Shot shot{.frame = size, .target = {200, 200}, .zoom = zoom, .turn = 10, .blur = 0.8f, .noise = 4};
        EXPECT_EQ(reader.Read(shot.Photograph(table)), Program{{44}}) << size;
    }
}

TEST(CyclicBuffer, GivesTheMostCompleteOfItsRecentFrames) {
    Reader reader;
    CyclicBuffer buffer(3);
    const auto add = [&](const std::vector<int>& ids) {
        // Detect refills the same list each time, so the buffer has to keep contents of its own
        // for earlier frames to come back.
        reader.Detect(Neat({ids}));
        buffer.Add(reader.markers);
    };
    const auto best = [&] {
        buffer.Best(reader.markers);
        return Sorted(reader.markers.Ids());
    };
    add({4, 8, 12});
    add({16, 20});
    add({24, 28});
    EXPECT_EQ(best(), (std::vector{4, 8, 12}));
    add({32});
    // The fourth frame pushes out the first. Two frames with two markers are left, and the newer
    // of them wins.
    EXPECT_EQ(best(), (std::vector{24, 28}));
    buffer.Last(reader.markers);
    EXPECT_EQ(reader.markers.Ids(), std::vector{32});
    buffer.Resize(1);
    // Shrinking to one frame keeps the newest, not the fullest.
    EXPECT_EQ(best(), std::vector{32});
    buffer.Reset();
    // With nothing stored, Best must empty the list it is given rather than leave the previous ids
    // in it.
    EXPECT_TRUE(best().empty());
}

}  // namespace
