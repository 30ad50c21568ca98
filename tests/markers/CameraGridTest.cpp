#include <gtest/gtest.h>

#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>
#include <set>

#include "Reader.h"
#include "markers/MarkerCode.h"
#include "webcam/Sheets.h"

namespace {

/// How many of the laid ids were found, and how many found ids were not laid.
struct Tally {
    int found = 0;
    int wrong = 0;

    Tally(const std::vector<int>& laid, const std::vector<int>& read) {
        std::multiset<int> left(laid.begin(), laid.end());
        for (const int id : read) ++(left.extract(id) ? found : wrong);
    }
};

std::vector<int> ReadByOpenCv(const Image& picture) {
    static const auto dictionary = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_ARUCO_ORIGINAL);
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_RGBA2GRAY);
    std::vector<std::vector<cv::Point2f>> corners;
    std::vector<int> ids;
    cv::aruco::detectMarkers(grey, dictionary, corners, ids);
    return ids;
}

class CameraGrid : public testing::TestWithParam<Sharpness> {};

// Widths from 20 pixels up to half the frame's height, mostly not a whole number of pixels a cell.
TEST_P(CameraGrid, FindsAtLeastWhatOpenCvFindsInEveryCellAndEveryMarkerFrom28PixelsUpWhenSharp) {
    const cv::Size frame(640, 480);
    const float widths[] = {20, 23, 28, 31, 38, 50, 64.5f, 90, 113, 161, 240};
    const float turns[] = {0, 12, 45};
    const Sharpness sharpness = GetParam();
    Reader reader;
    for (const float width : widths) {
        for (const float turn : turns) {
            SCOPED_TRACE(testing::Message() << width << " px, " << sharpness.Name() << ", turned " << turn);
            int laid = 0, ours = 0, theirs = 0, wrong = 0;
            for (std::uint64_t seed = 1; seed <= (width < 60 ? 1 : 3); ++seed) {
                const MarkerSheet sheet(frame, width, turn, sharpness, seed * 1000 + std::uint64_t(width));
                reader.Detect(sheet.picture);
                const Tally found(sheet.ids, reader.markers.Ids());
                laid += sheet.ids.size();
                ours += found.found;
                wrong += found.wrong;
                theirs += Tally(sheet.ids, ReadByOpenCv(sheet.picture)).found;
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_GE(ours, theirs) << "of " << laid;
            if (width >= 28 && sharpness.blur == 0) {
                EXPECT_EQ(ours, laid);
            }
        }
    }
}

// A tile cut close, on a dark desk or a grey card, and a dim picture: the margin from paper down to the desk's colour,
// and ink and paper 24 levels apart. What is read there must be right; a reader that takes half a dark margin for
// paper reads ids that are not there. OpenCV's detector, a little luckier with its thresholds, now and then finds one
// marker more in a sheet of a few hundred.
TEST_P(CameraGrid, ReadsAsMuchAsOpenCvAndNoWrongIdWithLittleMarginOrContrast) {
    const cv::Vec4b desk(92, 64, 44, 255), card(150, 150, 146, 255);
    const Print prints[] = {
        {.margin = 0.5f, .beyond = desk},
        {.margin = 0.25f, .beyond = desk},
        {.margin = 0.5f, .beyond = card},
        {.margin = 0, .beyond = card},
        {.ink = {124, 124, 124, 255}, .paper = {148, 148, 148, 255}, .beyond = {148, 148, 148, 255}},
        {.ink = {40, 40, 40, 255}, .paper = {64, 64, 64, 255}, .beyond = {64, 64, 64, 255}}};
    const Sharpness sharpness = GetParam();
    Reader reader;
    for (const Print& print : prints) {
        for (const float width : {23.0f, 31.0f, 50.0f, 90.0f}) {
            for (const float turn : {0.0f, 12.0f}) {
                SCOPED_TRACE(testing::Message()
                             << width << " px, " << sharpness.Name() << ", turned " << turn << ", margin "
                             << print.margin << ", paper " << int(print.paper[0]) << ", ink " << int(print.ink[0])
                             << ", beyond " << int(print.beyond[0]));
                const MarkerSheet sheet({640, 480}, width, turn, sharpness, 77 + std::uint64_t(width), print);
                reader.Detect(sheet.picture);
                const Tally ours(sheet.ids, reader.markers.Ids());
                EXPECT_EQ(ours.wrong, 0);
                const int theirs = Tally(sheet.ids, ReadByOpenCv(sheet.picture)).found;
                EXPECT_GE(ours.found, theirs - int(sheet.ids.size()) / 100) << "of " << sheet.ids.size();
            }
        }
    }
}

// A tile on a grey card, cut close or with no margin at all: the card is even all round the marker, but it is not the
// paper, which the cells that spell the id show. Taken for the paper, it left every marker unread.
TEST_P(CameraGrid, ReadsNearlyEveryMarkerOnAGreyCard) {
    const cv::Vec4b card(150, 150, 146, 255);
    const Sharpness sharpness = GetParam();
    Reader reader;
    for (const float margin : {0.0f, 0.5f}) {
        for (const float width : {50.0f, 90.0f, 150.0f}) {
            for (const float turn : {0.0f, 12.0f}) {
                SCOPED_TRACE(testing::Message()
                             << width << " px, " << sharpness.Name() << ", turned " << turn << ", margin " << margin);
                const MarkerSheet sheet({640, 480}, width, turn, sharpness, 91 + std::uint64_t(width),
                                        {.margin = margin, .beyond = card});
                reader.Detect(sheet.picture);
                const Tally ours(sheet.ids, reader.markers.Ids());
                EXPECT_EQ(ours.wrong, 0);
                EXPECT_GE(ours.found, 0.95 * sheet.ids.size());
            }
        }
    }
}

// Small tiles cut close on a dark desk: the surroundings are mostly desk, so that a share of their mean leaves the
// border as light as the margin. A level between the desk and the paper keeps them apart; the colour filter leaves
// the border of some as light as that level.
TEST(CameraGridSmall, ReadsMostTilesOfSixteenPixelsCutCloseOnADarkDesk) {
    Reader reader;
    for (const float turn : {0.0f, 12.0f}) {
        SCOPED_TRACE(testing::Message() << "turned " << turn);
        const MarkerSheet sheet({640, 480}, 16, turn, kSharpnesses[1], 93,
                                {.margin = 0.5f, .beyond = {92, 64, 44, 255}});
        reader.Detect(sheet.picture);
        const Tally ours(sheet.ids, reader.markers.Ids());
        EXPECT_EQ(ours.wrong, 0);
        EXPECT_GE(ours.found, 0.35 * sheet.ids.size());
        EXPECT_GE(ours.found, Tally(sheet.ids, ReadByOpenCv(sheet.picture)).found);
    }
}

// A lamp's pool of light or the edge of a shadow: the light falls by nearly half across a marker, so that the margin is
// dark on one side, and the white cells there are not much lighter than the middle between ink and paper elsewhere.
// Where the fall is straight, the margin shows it; where it bends, the cells still show the paper.
TEST(CameraGridLight, ReadsMarkersWhoseLightHalvesAcrossThem) {
    Reader reader;
    for (const float width : {23.0f, 31.0f, 50.0f}) {
        SCOPED_TRACE(testing::Message() << width << " px");
        MarkerSheet sheet({640, 480}, width, 12, kSharpnesses[1], 95 + std::uint64_t(width));
        // Waves of light, six markers long, in the light itself rather than in the levels.
        const float period = 6.0f * width;
        sheet.picture.forEach([&](cv::Vec4b& colour, const int* at) {
            const float light = 0.55f + 0.45f * std::sin(2 * CV_PI * (at[1] + 0.7f * at[0]) / period);
            for (int channel = 0; channel < 3; ++channel) {
                colour[channel] =
                    cv::saturate_cast<std::uint8_t>(255 * std::pow(light, 1 / 2.2f) * colour[channel] / 255);
            }
        });
        reader.Detect(sheet.picture);
        const Tally ours(sheet.ids, reader.markers.Ids());
        EXPECT_EQ(ours.wrong, 0);
        EXPECT_GE(ours.found, 0.9 * sheet.ids.size());
    }
}

// Markers on a board of squares, each touching the black squares at its corners, as tiles cut close and laid in a
// grid touch: where two squares meet, blur leaves a pixel halfway between ink and paper, which must not join them.
TEST(CameraGridCorners, ReadsMarkersThatTouchANeighboursInkAtTheirCorners) {
    using MarkerCode::kCells;
    constexpr int kCell = 12;  // pixels of the board a cell
    constexpr int kSquare = kCells * kCell;
    constexpr int kSquares = 9;
    // The ink of a printer spreads: squares that meet at a corner overlap a little, by a sixth or a quarter of a cell.
    for (const int bleed : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "ink spread by " << bleed << " of " << kCell);
        Image board(kSquares * kSquare, kSquares * kSquare, kMarkerWhite);
        std::vector<int> laid;
        for (int row = 0; row < kSquares; ++row) {
            for (int column = row % 2; column < kSquares; column += 2) {
                const cv::Rect square(column * kSquare, row * kSquare, kSquare, kSquare);
                if (row % 2 == 0) {
                    board(cv::Rect(square.tl() - cv::Point(bleed, bleed), square.br() + cv::Point(bleed, bleed)) &
                          cv::Rect({}, board.size()))
                        .setTo(kMarkerBlack);
                    continue;
                }
                laid.push_back(4 * int(laid.size()) + 1);
                MarkerImage(laid.back(), kCell)(cv::Rect(kCell, kCell, kSquare, kSquare)).copyTo(board(square));
            }
        }
        int ours = 0, theirs = 0, wrong = 0;
        for (const float blur : {0.5f, 0.8f, 1.2f}) {
            for (const float turn : {0.0f, 20.0f, 45.0f}) {
                Shot shot{.frame = {640, 480},
                          .turn = turn,
                          .blur = blur,
                          .noise = 2,
                          .camera = {.mosaic = true, .quality = 90}};
                shot.Fit({{0, 0}, cv::Size2f(board.size())});
                const Image picture = shot.Photograph(Table(board.clone()));
                Reader reader;
                reader.Detect(picture);
                const Tally found(laid, reader.markers.Ids());
                ours += found.found;
                wrong += found.wrong;
                theirs += Tally(laid, ReadByOpenCv(picture)).found;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GE(ours, theirs) << "of " << 9 * laid.size();
    }
}

// A cheap webcam sharpens hard: a bright halo runs round each black cell and a dark one inside each white cell.
TEST(CameraGridHalos, ReadsAtLeastWhatOpenCvReadsWhenTheCameraSharpensHard) {
    Reader reader;
    for (const float sharpening : {1.5f, 2.5f}) {
        for (const float width : {20.0f, 28.0f, 50.0f, 90.0f}) {
            for (const float turn : {0.0f, 12.0f}) {
                SCOPED_TRACE(testing::Message() << width << " px, sharpened by " << sharpening << ", turned " << turn);
                const MarkerSheet sheet({640, 480}, width, turn, {.sharpening = sharpening}, 11 + std::uint64_t(width));
                reader.Detect(sheet.picture);
                const Tally ours(sheet.ids, reader.markers.Ids());
                EXPECT_EQ(ours.wrong, 0);
                EXPECT_GE(ours.found, Tally(sheet.ids, ReadByOpenCv(sheet.picture)).found) << "of " << sheet.ids.size();
            }
        }
    }
}

/// The markers read whose middle lies not within two pixels of the middle of the marker laid with their id.
int Misread(const MarkerSheet& sheet, const std::vector<Marker>& read, int rows) {
    int misread = 0;
    for (const Marker& marker : read) {
        cv::Point2f middle;
        for (const Vector2& corner : marker.Vertices) middle += cv::Point2f(corner.x, float(rows - 1) - corner.y) / 4;
        const auto laid = std::ranges::find(sheet.ids, marker.Id);
        const auto& corners = sheet.corners[laid - sheet.ids.begin()];
        misread += laid == sheet.ids.end() || cv::norm((corners[0] + corners[2]) / 2 - middle) > 2;
    }
    return misread;
}

// A webcam's whole frame of small tiles, at two pixels a cell or little more. There a quad can take in the border and
// a column of cells of a tile cut close, noise and blur leave cells between ink and paper, and the ids of a row's
// other words, or of a marker taken in another turn, lie a cell or three away. Each of these once read an id that was
// not there, or one that lay elsewhere.
TEST(CameraGridLarge, ReadsEachMarkerAsTheOneThatLiesThere) {
    const cv::Vec4b desk(92, 64, 44, 255), card(150, 150, 146, 255);
    const Print dim{.ink = {40, 40, 40, 255}, .paper = {64, 64, 64, 255}, .beyond = {64, 64, 64, 255}};
    const struct {
        cv::Size frame;
        float width;
        float turn;
        Sharpness sharpness;
        Print print;
    } sheets[] = {
        {{1280, 960}, 16, 12, kSharpnesses[0], {.margin = 0.5f, .beyond = desk}},
        {{1280, 960}, 16, 45, kSharpnesses[1], {.margin = 0.5f, .beyond = card}},
        {{1280, 960}, 24, 0, kSharpnesses[1], dim},
        {{640, 480}, 24, 45, kSharpnesses[3], {.margin = 0.5f, .beyond = desk}},
        {{640, 480}, 12, 45, kSharpnesses[1], dim},
    };
    Reader reader;
    for (const auto& [frame, width, turn, sharpness, print] : sheets) {
        SCOPED_TRACE(testing::Message() << frame << ", " << width << " px, " << sharpness.Name() << ", turned " << turn
                                        << ", margin " << print.margin << ", ink " << int(print.ink[0]));
        const MarkerSheet sheet(frame, width, turn, sharpness, 97 + std::uint64_t(width + turn), print);
        reader.Detect(sheet.picture);
        EXPECT_EQ(Misread(sheet, reader.markers.Markers(), frame.height), 0);
        const int ours = Tally(sheet.ids, reader.markers.Ids()).found;
        EXPECT_GE(ours, Tally(sheet.ids, ReadByOpenCv(sheet.picture)).found) << "of " << sheet.ids.size();
    }
}

// Markers of 9 to 14 pixels, as a photograph scaled down shows them: fewer than two pixels a cell at the least. At 9
// pixels either reader finds only the odd marker that happens to lie well on the pixels.
TEST(CameraGridSmall, ReadsAtLeastWhatOpenCvReadsDownToNinePixels) {
    Reader reader;
    for (const Sharpness& sharpness : kSharpnesses) {
        for (const float width : {9.0f, 10.5f, 12.0f, 14.0f}) {
            for (const float turn : {0.0f, 12.0f}) {
                SCOPED_TRACE(testing::Message() << width << " px, " << sharpness.Name() << ", turned " << turn);
                // A smaller picture, since a large one holds more markers than there are ids.
                const MarkerSheet sheet({320, 240}, width, turn, sharpness, 13 + std::uint64_t(width));
                reader.Detect(sheet.picture);
                const Tally ours(sheet.ids, reader.markers.Ids());
                EXPECT_EQ(ours.wrong, 0);
                const int theirs = Tally(sheet.ids, ReadByOpenCv(sheet.picture)).found;
                EXPECT_GE(ours.found, theirs - int(sheet.ids.size()) / 100) << "of " << sheet.ids.size();
            }
        }
    }
}

TEST_P(CameraGrid, ReadsCloseUpsOfOneOrTwoTilesAsAPhoneTakesThem) {
    const Sharpness sharpness = GetParam();
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const CloseUp closeUp(sharpness, seed);
        Reader reader;
        reader.Detect(closeUp.picture);
        std::vector<int> read = reader.markers.Ids();
        std::ranges::sort(read);
        std::vector<int> laid = closeUp.ids;
        std::ranges::sort(laid);
        EXPECT_EQ(read, laid) << sharpness.Name() << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Sharpness, CameraGrid, testing::ValuesIn(kSharpnesses), [](const auto& info) {
    std::string name = info.param.Name();
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

TEST(CameraCorners, LieWhereTheSquaresAre) {
    Reader reader;
    for (const Sharpness& sharpness : kSharpnesses) {
        double sum = 0, worst = 0;
        int count = 0;
        for (const float width : {30.0f, 60.0f, 120.0f}) {
            const MarkerSheet sheet({640, 480}, width, 12, sharpness, 7);
            reader.Detect(sheet.picture);
            const std::vector<Marker> found = reader.markers.Markers();
            for (std::size_t i = 0; i < sheet.ids.size(); ++i) {
                const auto there = std::ranges::find(found, sheet.ids[i], &Marker::Id);
                if (there == found.end()) continue;
                for (int corner = 0; corner < 4; ++corner) {
                    const cv::Point2f truth = sheet.corners[i][corner];
                    const Vector2 seen = there->Vertices[corner];
                    const double off = std::hypot(seen.x - truth.x, (479 - seen.y) - truth.y);
                    sum += off;
                    worst = std::max(worst, off);
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 300) << sharpness.Name();
        EXPECT_LT(sum / count, 0.5) << sharpness.Name();
        EXPECT_LT(worst, 1.5) << sharpness.Name();
    }
}

}  // namespace
