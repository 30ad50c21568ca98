#include <gtest/gtest.h>

#include <numeric>
#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>

#include "Reader.h"
#include "capture/markers/CyclicBuffer.h"
#include "markers/Api.h"
#include "markers/MarkerCode.h"

namespace {

std::vector<int> Sorted(std::vector<int> ids) {
    std::ranges::sort(ids);
    return ids;
}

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

    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(Reader().Read(picture), expected) << turn;
        cv::rotate(picture.clone(), picture, cv::ROTATE_90_CLOCKWISE);
    }
}

TEST(Detector, TakesEveryPixelFormatAndCountsRowsAsTheyLieInTheBuffer) {
    // Red on blue has the contrast of a marker only when the channels are taken in the right order.
    Image picture(120, 160, cv::Vec4b(255, 0, 0, 255));
    cv::Mat1b ink;
    cv::extractChannel(MarkerImage(77, 8), ink, 0);
    picture(cv::Rect(12, 22, 72, 72)).setTo(cv::Scalar(0, 0, 255, 255), ink < 128);
    const auto converted = [&](int code) {
        cv::Mat result;
        cv::cvtColor(picture, result, code);
        return result;
    };
    cv::Mat yuy2;
    cv::merge(std::vector<cv::Mat>{converted(cv::COLOR_RGBA2GRAY), cv::Mat1b(picture.size(), 128)}, yuy2);
    const std::pair<PixelFormat, cv::Mat> formats[] = {{PixelFormat::Gray, converted(cv::COLOR_RGBA2GRAY)},
                                                       {PixelFormat::BGR, converted(cv::COLOR_RGBA2BGR)},
                                                       {PixelFormat::BGRA, converted(cv::COLOR_RGBA2BGRA)},
                                                       {PixelFormat::RGB, converted(cv::COLOR_RGBA2RGB)},
                                                       {PixelFormat::RGBA, picture},
                                                       {PixelFormat::YUY2, yuy2}};
    const Quad fromTop = {{{19.5f, 29.5f}, {75.5f, 29.5f}, {75.5f, 85.5f}, {19.5f, 85.5f}}};

    Reader reader;
    for (const auto& [format, pixels] : formats) {
        for (LineOrder order : {LineOrder::TopBottom, LineOrder::BottomTop}) {
            SCOPED_TRACE(testing::Message() << "format " << int(format) << ", order " << int(order));
            cv::Mat buffer = pixels.clone();
            if (order == LineOrder::BottomTop) cv::flip(pixels, buffer, 0);
            om_detector_detect(reader.detector.NativeContext(), buffer.data, buffer.cols, buffer.rows, int(order),
                               int(format), reader.markers.NativeContext());
            const std::vector<Marker> markers = reader.markers.Markers();
            ASSERT_EQ(markers.size(), 1u);
            EXPECT_EQ(markers[0].Id, 77);
            for (int i = 0; i < 4; ++i) {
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
    const Case cases[] = {
        {DetectionMode::Negative, {{0, 9}, {20, 20}}, {{10, 19}, {21, 1023}}, {9, 20}, 2},
        {DetectionMode::Negative, {{20, 20}}, {}, {20}, 0},
        {DetectionMode::Negative, {}, {{10, 20}}, {9, 500, 1023}, 2},
        {DetectionMode::Positive, {{9, 20}}, {{500, 500}}, {9, 10, 20}, 3},
        {DetectionMode::None, {{9, 9}}, {{10, 10}}, {9, 10, 20, 500, 1023}, 5},
    };
    const Image picture = Neat({{9, 10}, {20, 500, 1023}});
    for (const Case& test : cases) {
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
        EXPECT_EQ(reader.markers.Ids(), std::vector<int>()) << scene;
    }
}

TEST(Detector, TakesNoWhiteIconOnADarkBlockForAMarker) {
    // Dots in the middles of a marker's white cells spell its id, but do not fill the grid.
    Image picture(200, 200, cv::Vec4b(170, 170, 170, 255));
    picture(cv::Rect(30, 30, 140, 140)).setTo(cv::Scalar(36, 90, 74, 255));
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            if (!MarkerCode::IsWhite(1019, column, row)) continue;
            cv::circle(picture, {40 + 20 * column, 40 + 20 * row}, 7, cv::Scalar::all(255), cv::FILLED);
        }
    }
    EXPECT_EQ(Reader().Read(picture), Program());
}

TEST(Detector, FollowsAChangeOfFrameSizeFromCloseUpToFarAway) {
    Random random(2);
    Table table({400, 400}, random);
    table.Lay(StandInTile(44), {200, 200});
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
    EXPECT_EQ(best(), (std::vector{24, 28}));
    buffer.Last(reader.markers);
    EXPECT_EQ(reader.markers.Ids(), std::vector{32});
    buffer.Resize(1);
    EXPECT_EQ(best(), std::vector{32});
    buffer.Reset();
    EXPECT_TRUE(best().empty());
}

}  // namespace
