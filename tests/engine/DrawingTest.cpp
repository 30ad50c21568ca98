/*
 * Draws small scenes through a running game and reads pixels back to check sorting, sprites,
 * seams, repainting, framing, missing art and camera pictures. The fixture starts a 320 by 200
 * game and puts a camera in it; Put adds further objects to the same world, and ColorAt turns a
 * world point into a pixel of a fresh capture. Most tests change an object and look again, so a
 * later check depends on the state that earlier lines left behind.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/draw/Camera.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/draw/Renderers.h"
#include "engine/draw/Screen.h"
#include "engine/media/CameraFeed.h"
#include "platform/QtGraphics.h"
#include "platform/QtMedia.h"
#include "selftest/driver/GameDriver.h"
#include "support/LogWatch.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// One tile: white in its upper left quarter and blue elsewhere.
Sprite Corner() {
    return Sprite::FromSvg(
        R"(<svg viewBox="0 0 100 100"><path d="M0 0h100v100H0z" fill="#00f"/><path d="M0 0h50v50H0z" fill="#fff"/></svg>)");
}

class Drawing : public testing::Test {
protected:
    template <class T, class... Args>
    T& Put(Vector3 position, Args... args) {
        SceneObject& object = Instantiate(nullptr, "thing");
        object.transform.localPosition = position;
        return object.Add<T>(args...);
    }

    Color ColorAt(Vector2 world) const {
        const Vector2 point = camera.WorldToScreen(world);
        // Screen y grows upwards but picture rows count from the top, so y is taken from the
        // screen's height.
        return Screen::Capture().At(int(point.x), int(Screen::Size().y - point.y));
    }

    // Must stay above camera: members are built in this order, and Put needs the game to be
    // running.
    GameDriver game{{.screenSize = {320, 200}}};
    Camera& camera = Put<Camera>({0, 0, -100});
};

}  // namespace

TEST_F(Drawing, TheWorldIsSortedByLayerOrderDepthAndThenFromNorthToSouth) {
    // The boxes are shifted by only 0.2, so both cover the origin and the colour there tells which
    // was drawn last. Each change below brings in a stronger rule that overturns the one before:
    // depth beats south over north, order beats depth, and layer beats order.
    auto& south = Put<BoxRenderer>({0, -0.2f, 0}, Vector2(2), kRed);
    auto& north = Put<BoxRenderer>({0, 0.2f, 0}, Vector2(2), kGreen);
    EXPECT_EQ(ColorAt({}), kRed);
    north.transform.localPosition.z = -1;
    EXPECT_EQ(ColorAt({}), kGreen);
    south.sorting.order = 1;
    EXPECT_EQ(ColorAt({}), kRed);
    north.object.Add<SortingGroup>(Sorting{SortingLayer::Characters});
    EXPECT_EQ(ColorAt({}), kGreen);
    // The camera's mask leaves out layer 3, so the box that was in front is skipped and the other
    // shows again.
    north.object.layer = 3;
    camera.layers = ~MaskOf(3);
    EXPECT_EQ(ColorAt({}), kRed);
}

TEST_F(Drawing, ASpriteTurnsFlipsTilesAndTakesATint) {
    auto& sprite = Put<SpriteRenderer>({}, Corner());
    // whiteAt is the direction of the white quarter from the centre. A positive rotation turns
    // anticlockwise, so 90 takes (-1, 1) to (-1, -1). The flip comes before the turn: flipped it
    // is (1, 1), and 90 then gives (-1, 1).
    const struct {
        float rotation;
        bool flipX;
        Vector2 whiteAt;
    } cases[] = {{0, false, {-1, 1}}, {90, false, {-1, -1}}, {-90, false, {1, 1}},
                 {0, true, {1, 1}},   {90, true, {-1, 1}},   {45, false, {-1.4f, 0}}};
    for (const auto& [rotation, flipX, whiteAt] : cases) {
        sprite.transform.rotation = rotation;
        sprite.flipX = flipX;
        EXPECT_EQ(ColorAt(whiteAt / 4.0f), kWhite) << rotation << flipX;
        EXPECT_EQ(ColorAt(-whiteAt / 4.0f), kBlue) << rotation << flipX;
    }

    sprite.transform.rotation = 0;
    // The tint multiplies: white becomes red and blue becomes black. Three tiles span -1.5 to 1.5,
    // so x = 0.75 lies in the left, white half of the third.
    sprite.size = {3, 1};
    sprite.color = kRed;
    sprite.mode = PictureShape::Mode::Tiled;
    EXPECT_EQ(ColorAt({0.75f, 0.25f}), kRed);
    sprite.mode = PictureShape::Mode::Sliced;
    // The left 50 units of the art keep their width of 0.5, from -1.5 to -1, and the blue rest
    // stretches. Plain stretching would carry the white as far as 0 and turn x = -0.75 red.
    sprite.border = {50, 0, 0, 0};
    EXPECT_EQ(ColorAt({-1.25f, 0.25f}), kRed);
    EXPECT_EQ(ColorAt({-0.75f, 0.25f}), kBlack);
}

TEST_F(Drawing, TilesLeaveNoSeamsAtAnOddScale) {
    camera.orthographicSize = 2.37f;
    for (int x = -5; x <= 5; ++x) {
        for (int y = -3; y <= 3; ++y) Put<SpriteRenderer>(Vector3(x, y, 0), Corner());
    }
    const Bitmap picture = camera.Render({333, 211});
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4; alpha / 4 is
    // the pixel's index.
    for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) ASSERT_EQ(picture.rgba[alpha], 255) << alpha / 4;
}

TEST_F(Drawing, APictureThatMovesByLessThanAPixelIsNotPaintedAgain) {
    auto& sprite = Put<SpriteRenderer>({}, Corner());
    // The width of one screen pixel in world units.
    const float pixel = 1 / (camera.WorldToScreen({1, 0}).x - camera.WorldToScreen({}).x);
    // Takes in the first painting, so that moveBy counts only what its own move repaints.
    game.Window().Update();
    const auto moveBy = [&](float pixels) {
        sprite.transform.localPosition.x += pixels * pixel;
        return game.Window().Update().size();
    };
    // The moves add up: 0.2 and 0.4 still round to the old pixel, and 0.6 rounds to the next.
    EXPECT_EQ(moveBy(0.2f), 0u);
    EXPECT_EQ(moveBy(0.2f), 0u);
    EXPECT_GT(moveBy(0.2f), 0u) << "past half a pixel it goes to the next one";
    EXPECT_GT(moveBy(1), 0u);

    // One that lies askew is painted in between pixels.
    sprite.transform.rotation = 30;
    game.Window().Update();
    EXPECT_GT(moveBy(0.2f), 0u);
}

TEST_F(Drawing, ACameraFramesAnAreaAndItsRaysFindTheNearestCollider) {
    camera.viewport = {{0.5f, 0}, {1, 1}};
    // Four units across 100 pixels give 25 pixels a unit, which is less than the height would
    // allow. Two units then take 50 pixels, centred from 75 to 125, so the corner lands on (300,
    // 125).
    camera.Frame({{0, 0}, {4, 2}}, {{200, 0}, {300, 200}});
    EXPECT_LT(glm::distance(camera.WorldToScreen({4, 2}), Vector2(300, 125)), 0.01f);

    auto& high = Put<Collider>({4, 2, -5});
    auto& low = Put<TriggerVolume>({4, 2, 0});
    // From the camera at z = -100 the nearer collider is about 95 away, within a reach of 100 but
    // not of 50. AllAt disregards depth and finds both.
    EXPECT_EQ(Collider::Cast(camera.ScreenPointToRay({300, 125}), 100), &high);
    EXPECT_EQ(Collider::Cast(camera.ScreenPointToRay({300, 125}), 50), nullptr);
    EXPECT_EQ(Collider::AllAt({4, 2.2f}).size(), 2u);
    EXPECT_TRUE(Collider::AllAt({4, 3}).empty());

    std::string heard;
    low.onEnter.Add(low, [&] { heard += "enter "; });
    low.onExit.Add(low, [&] { heard += "exit "; });
    game.Step(2);
    EXPECT_EQ(heard, "");
    // While they were 5 apart in depth they did not touch; now they overlap, and hiding one counts
    // as leaving.
    high.transform.localPosition.z = 0;
    game.Step(2);
    high.object.SetActive(false);
    game.Step(2);
    EXPECT_EQ(heard, "enter exit ");
}

TEST_F(Drawing, MissingOrDamagedArtIsNamedAndNotDrawn) {
    ExpectLoggedError("art/no/such-thing.svg");
    ExpectLoggedError("not a valid SVG");
    // Lies behind both sprites, so green at the origin shows that neither painted anything over
    // it.
    Put<BoxRenderer>({0, 0, 1}, Vector2(2), kGreen);
    Put<SpriteRenderer>({}, Sprite("no/such-thing"));
    Put<SpriteRenderer>({}, Sprite::FromSvg("<svg"));
    EXPECT_EQ(ColorAt({}), kGreen);
}

TEST_F(Drawing, AFolderOfPicturesStandsInForACamera) {
    const TempFolder folder;
    EXPECT_THROW(StandInCamera(folder.Path()), FileError);
    auto& graphics = Device<GraphicsDevice>();
    // With nothing else in view the pictures are plain red, and their different sizes tell which
    // one the feed is showing.
    camera.background = kRed;
    Files::Write(folder.Path("1.png"), AsText(graphics.EncodePng(camera.Render({8, 6}))));
    Files::Write(folder.Path("2.jpg"), AsText(graphics.EncodeJpeg(camera.Render({16, 12}), 90)));
    Files::Write(folder.Path("notes.txt"), "not a picture");
    game.engine.Install(StandInCamera(folder.Path()));

    CameraFeed feed(CameraFeed::Cameras().at(0).name, {640, 480});
    feed.Play();
    EXPECT_TRUE(feed.HasNewFrame());
    EXPECT_EQ(feed.Frame()->At(7, 5), kRed);
    // After a little more than a second the feed has moved on to the second picture, 16 wide.
    game.Run(1.1f);
    EXPECT_EQ(feed.Frame()->width, 16);
}
