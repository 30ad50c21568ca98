/*
 * Photographs made-up tables with the simulated webcam and measures the pixels that come out: the
 * width of edges, the sum of light, false colours, halos and JPEG losses. Most tables are a single
 * edge between two known greys, so the right result can be worked out by hand. The last test goes
 * the other way and reads the cells of marker sheets back at the corners that the sheets report.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <opencv2/imgproc.hpp>
#include <set>

#include "markers/MarkerCode.h"
#include "webcam/Sheets.h"

using namespace Webcam;

namespace {

constexpr std::uint8_t kDark = 30;
constexpr std::uint8_t kBright = 230;

/// Dark on the left of the table's column 200, bright from there on.
Table Edge() {
    Image top(400, 400, cv::Vec4b(kBright, kBright, kBright, 255));
    top.colRange(0, 200).setTo(cv::Scalar(kDark, kDark, kDark, 255));
    return Table(top);
}

cv::Mat1b Grey(const Image& picture) {
    cv::Mat1b grey;
    cv::cvtColor(picture, grey, cv::COLOR_RGBA2GRAY);
    return grey;
}

/// Pixels of each row, on average, that are neither nearly dark nor nearly bright.
double MixedPerRow(const Image& picture) {
    const cv::Mat1b grey = Grey(picture);
    const int step = kBright - kDark;
    // The step is 200 and a tenth of it is left out at either end, so levels from 51 to 209 count
    // as mixed.
    const int mixed = cv::countNonZero((grey > kDark + step / 10) & (grey < kBright - step / 10));
    return double(mixed) / grey.rows;
}

TEST(Camera, LeavesOneMixedPixelAcrossASharpEdgeAtAnyPlaceAndTurn) {
    struct Case {
        float zoom, turn, offset;
    };
    const Case cases[] = {{1, 0, 0},        {1, 0, 0.37f},     {2.5f, 0, 0.21f},
                          {0.6f, 20, 0.5f}, {1.7f, 33, 0.13f}, {3, -8, 0.8f}};
    const Table edge = Edge();
    for (const auto& [zoom, turn, offset] : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", turn " << turn << ", offset " << offset);
        // Whole coordinates are the middles of pixels, so the edge between columns 199 and 200 is
        // at 199.5. The offset is in picture pixels, hence the division: 0.21 at a zoom of 2.5
        // moves the target by 0.084 table pixels.
        Shot shot{.frame = {60, 60}, .target = {199.5f + offset / zoom, 200}, .zoom = zoom, .turn = turn};
        // At a turn of 33 degrees the edge moves on by 0.65 pixels with every row, so a row has
        // 1.65 mixed pixels on average.
        const double across = 1 + std::abs(std::tan(turn * CV_PI / 180));  // the pixels that a row's edge crosses
        EXPECT_LE(MixedPerRow(shot.Photograph(edge)), across);
        shot.blur = 1;
        // Blur must add at least one mixed pixel; this shows that the measure notices a soft edge.
        EXPECT_GE(MixedPerRow(shot.Photograph(edge)), across + 1);
    }

    // So does the edge of a piece that is turned as it is laid on the table.
    Table table(Image(600, 600, cv::Vec4b(kBright, kBright, kBright, 255)));
    table.Lay(Image(300, 300, cv::Vec4b(kDark, kDark, kDark, 255)), {300, 300}, 20);
    const float turn = 20 * CV_PI / 180;
    // Aims at the middle of the piece's right side, 150 from its centre and turned with it: about
    // (441, 249), as y grows downwards. The frame covers 120 table pixels each way, so the piece's
    // corners stay out of the picture.
    const Shot shot{
        .frame = {60, 60}, .target = cv::Point2f(300, 300) + 150 * cv::Point2f(cos(turn), -sin(turn)), .zoom = 0.5f};
    EXPECT_LE(MixedPerRow(shot.Photograph(table)), 1 + std::tan(turn));
}

/// The light of a level as screens show it, from 0 to 1.
double LightOf(std::uint8_t level) {
    // The sRGB curve. Level 128 is about half of 255 but gives only 0.22 of the light.
    const double share = level / 255.0;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

TEST(Camera, AddsUpLightNotLevelsSoThatAnEdgeLiesWhereItsPixelsLightSays) {
    const Table edge = Edge();
    for (float offset : {0.0f, 0.25f, 0.5f, 0.8f}) {
        const Shot shot{.frame = {20, 20}, .target = {199.5f + offset, 200}};
        const cv::Mat1b row = Grey(shot.Photograph(edge)).row(10);
        double bright = 0;
        // Each pixel adds its share of the way from dark to bright light, so the sum is the width
        // of the bright part: 10.25 for an offset of 0.25. A pixel half covered has a level of
        // about 170; counted by levels it would add 0.7 instead of 0.5.
        for (std::uint8_t level : row)
            bright += (LightOf(level) - LightOf(kDark)) / (LightOf(kBright) - LightOf(kDark));
        // The edge is at the picture's 9.5 less the offset; from there on the row is bright.
        EXPECT_NEAR(bright, 20 - (9.5 + 0.5 - offset), 0.07) << offset;
    }
}

TEST(Camera, FillsInFlatColoursAndFringesSharpEdges) {
    // Red, green and blue patches, then black and white stripes a pixel and a half wide.
    Image top(90, 120, cv::Vec4b(255, 255, 255, 255));
    const cv::Vec4b colours[] = {{200, 40, 30, 255}, {40, 180, 60, 255}, {30, 60, 210, 255}};
    for (int i = 0; i < 3; ++i) top(cv::Rect(i * 40, 0, 40, 40)).setTo(cv::Scalar(colours[i]));
    // One black column in every three; at a zoom of 2/3 the pattern repeats every two picture
    // pixels, too fine for a mosaic to tell its colour.
    for (int x = 0; x < 120; x += 3) top(cv::Rect(x, 50, 1, 40)).setTo(cv::Scalar(0, 0, 0, 255));
    // 80 by 60 at this zoom is exactly the table's 120 by 90, and the target is its middle.
    Shot shot{.frame = {80, 60}, .target = {59.5f, 44.5f}, .zoom = 2.0f / 3};
    const Image plain = shot.Photograph(Table(top));
    shot.camera.mosaic = true;
    const Image filled = shot.Photograph(Table(top));

    for (int i = 0; i < 3; ++i) {
        // A patch of 40 becomes 26.7 pixels wide, so the middles are near columns 13, 40 and 67,
        // away from the borders where colours mix.
        const cv::Vec4b middle = filled(12, 13 + i * 27);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(middle[channel], colours[i][channel], 3) << i;
    }
    // The largest gap between a pixel's channels, which is 0 for any grey. The rectangle lies
    // within the stripes, clear of the patches above and of the picture's rim.
    const auto mostColour = [](const Image& picture) {
        int most = 0;
        for (const cv::Vec4b& pixel : picture(cv::Rect(4, 38, 72, 18))) {
            most = std::max(most, std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]}));
        }
        return most;
    };
    EXPECT_EQ(mostColour(plain), 0);
    EXPECT_GT(mostColour(filled), 60);
}

TEST(Camera, SharpensWithHalosAndLosesMoreToJpegTheLowerItsQuality) {
    const Table edge = Edge();
    Shot shot{.frame = {64, 64}, .target = {199.7f, 200}};
    const Image plain = shot.Photograph(edge);
    shot.camera.sharpening = 1;
    double darkest, brightest;
    cv::minMaxLoc(Grey(shot.Photograph(edge)), &darkest, &brightest);
    // Averaging light can never leave the range from 30 to 230, so levels below 20 and above 240
    // must come from sharpening.
    EXPECT_LT(darkest, kDark - 10);
    EXPECT_GT(brightest, kBright + 10);

    // A table with detail everywhere, as a JPEG sees it.
    Random random(3);
    Table cluttered({300, 300}, random);
    cluttered.Clutter(40, 50, random);
    // Assigns a whole new shot, which also drops the sharpening set above.
    shot = {.frame = {128, 128}, .target = {150, 150}, .zoom = 0.5f};
    const Image exact = shot.Photograph(cluttered);
    double lost = 0;
    for (int quality : {95, 60, 30, 10}) {
        shot.camera.quality = quality;
        const double now = cv::norm(shot.Photograph(cluttered), exact, cv::NORM_L1) / exact.total();
        // The first quality only has to lose something, as `lost` is 0; each later one must lose
        // over a fifth more than the one before.
        EXPECT_GT(now, lost * 1.2) << quality;
        lost = now;
    }
}

/// Reads every cell of every marker at its middle, against the mean of that marker's darkest and brightest cells.
void ExpectEveryCellAsLaid(const MarkerSheet& sheet) {
    using MarkerCode::kCells;
    const cv::Mat1b grey = Grey(sheet.picture);
    ASSERT_EQ(sheet.ids.size(), sheet.corners.size());
    for (std::size_t marker = 0; marker < sheet.ids.size(); ++marker) {
        // In units of cells. The order must be that of the sheet's corners, or the cells would be
        // read turned or mirrored.
        const std::vector<cv::Point2f> square = {{0, 0}, {kCells, 0}, {kCells, kCells}, {0, kCells}};
        const std::vector<cv::Point2f> corners(sheet.corners[marker].begin(), sheet.corners[marker].end());
        const cv::Matx33d toPicture = cv::getPerspectiveTransform(square, corners);
        cv::Mat1b levels(kCells, kCells);
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                // The transform is a perspective one, so the result must be divided by its third
                // component before it is a place in the picture.
                const cv::Vec3d at = toPicture * cv::Vec3d(column + 0.5, row + 0.5, 1);
                levels(row, column) = grey(cvRound(at[1] / at[2]), cvRound(at[0] / at[2]));
            }
        }
        double darkest, brightest;
        cv::minMaxLoc(levels, &darkest, &brightest);
        int wrong = 0;
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                const bool white = levels(row, column) > (darkest + brightest) / 2;
                wrong += white != MarkerCode::IsWhite(sheet.ids[marker], column, row);
            }
        }
        EXPECT_EQ(wrong, 0) << "marker " << sheet.ids[marker];
    }
}

TEST(MarkerSheet, ShowsWholeMarkersOfTheWidthAskedForWhereItSaysTheyAre) {
    struct Case {
        float pixels, turn;
        Sharpness sharpness;
        std::size_t fewest;
    };
    const Case cases[] = {{23, 12, kSharpnesses[0], 150},
                          {41.5f, 45, kSharpnesses[1], 50},
                          {90, 0, kSharpnesses[4], 12},
                          {300, 12, kSharpnesses[2], 1}};
    for (const auto& [pixels, turn, sharpness, fewest] : cases) {
        SCOPED_TRACE(testing::Message() << pixels << " pixels, " << sharpness.Name());
        const MarkerSheet sheet({800, 600}, pixels, turn, sharpness, 7);
        EXPECT_EQ(sheet.picture.size(), cv::Size(800, 600));
        EXPECT_GE(sheet.ids.size(), fewest);
        // A set drops duplicates, so equal sizes mean that no marker is on the sheet twice.
        EXPECT_EQ(std::set<int>(sheet.ids.begin(), sheet.ids.end()).size(), sheet.ids.size());
        for (const auto& corners : sheet.corners) {
            const float side = float(cv::norm(corners[1] - corners[0]));
            // Allows a fifth either way: 23 pixels may come out as 18.4 to 27.6.
            EXPECT_NEAR(side, pixels, 0.2f * pixels);
            // `contains` leaves out the right and lower borders, so a corner at x = 800 fails.
            for (const cv::Point2f& corner : corners) EXPECT_TRUE(cv::Rect2f(0, 0, 800, 600).contains(corner));
        }
        ExpectEveryCellAsLaid(sheet);
    }
}

}  // namespace
