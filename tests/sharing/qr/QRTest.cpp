// The preset "threads" runs this file under ThreadSanitizer. It paints nothing, which keeps Qt's own threads out.
#include <gtest/gtest.h>

#include <algorithm>

#include "capture/camera/CameraPreferences.h"
#include "capture/camera/ImageRotation.h"
#include "engine/Preferences.h"
#include "selftest/driver/GameDriver.h"
#include "sharing/qr/QRCodec.h"
#include "sharing/qr/QRScanner.h"

namespace {

/// A picture whose pixels' grey is `greyAt(x, y)`.
template <class Function>
Bitmap Paint(int width, int height, Function greyAt) {
    // Every byte starts at 255 and the loop below writes just the first three of each four, so
    // alpha stays opaque.
    Bitmap picture{width, height, Bytes(4 * size_t(width * height), 255)};
    for (int i = 0; i < width * height; ++i) std::fill_n(picture.rgba.data() + 4 * i, 3, greyAt(i % width, i / width));
    return picture;
}

// Coordinates outside the picture give a light grey of 200 instead of failing, so a caller can
// place a small code in a larger frame simply by shifting the coordinates.
int GreyOf(const Bitmap& picture, int x, int y) {
    const bool isInside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
    // Paint gives the three colour bytes of a pixel the same value, so the first one is enough.
    return isInside ? picture.rgba[4 * size_t(y * picture.width + x)] : 200;
}

// The default `left` centres the code: (640 - 200) / 2 = 220, just as (480 - 200) / 2 = 140 does
// for the height.
SharedBitmap FrameWith(const std::string& text, int left = 220) {
    const Bitmap code = QRCodec::Write(text, 200);
    return std::make_shared<Bitmap>(Paint(640, 480, [&](int x, int y) { return GreyOf(code, x - left, y - 140); }));
}

TEST(QRCodec, ReadsWhatItWroteInEveryForm) {
    // Letters of several UTF-8 bytes and a right-to-left script show that the bytes come back
    // unchanged.
    const std::string text = "Zażółć gęślą — مرحبا";
    const Bitmap code = QRCodec::Write(text, 240);
    ASSERT_EQ(code.width, 240);
    for (const bool turned : {false, true}) {
        for (const bool mirrored : {false, true}) {
            for (const bool inverted : {false, true}) {
                const Bitmap seen = Paint(240, 240, [&](int x, int y) {
                    // The flip comes before the turn, so both can apply to one picture. When
                    // turned, pixel (0, 0) takes the code's (0, 239), its bottom left corner,
                    // which is a quarter turn clockwise.
                    if (mirrored) y = 239 - y;
                    const int grey = turned ? GreyOf(code, y, 239 - x) : GreyOf(code, x, y);
                    return inverted ? 255 - grey : grey;
                });
                EXPECT_EQ(QRCodec::Read(seen), text) << turned << mirrored << inverted;
            }
        }
    }
    // A picture without a code, like the empty one below, gives no value rather than an empty text
    // or an exception.
    EXPECT_EQ(QRCodec::Read(Paint(64, 64, [](int x, int y) { return x * y % 256; })), std::nullopt);
    EXPECT_EQ(QRCodec::Read({}), std::nullopt);
}

TEST(QRCodec, GrowsWithTheTextAndTheLevel) {
    // Forty bytes need version 3 at level L and version 5 at level H; the quiet zone adds eight modules.
    const std::string text(40, 'x');
    // One pixel is too small for any code, so the result falls back to one pixel a module, quiet
    // zone included.
    EXPECT_EQ(QRCodec::Write(text, 1).width, 29 + 8);
    EXPECT_EQ(QRCodec::Write(text, 1, QRCodec::ErrorCorrectionLevel::H).width, 37 + 8);

    // The quiet zone grows with the modules.
    const Bitmap large = QRCodec::Write(text, 370);
    // 370 pixels over 29 + 8 modules make 10 a module, so the four quiet modules on each side end
    // at pixel 39 and the dark corner of the code starts at 40.
    EXPECT_EQ(GreyOf(large, 39, 39), 255);
    EXPECT_EQ(GreyOf(large, 40, 40), 0);
    // 5000 bytes are more than the largest QR code can hold.
    EXPECT_ANY_THROW(QRCodec::Write(std::string(5000, 'x'), 600));
}

class QRScannerTest : public testing::Test {
protected:
    QRScannerTest() {
        game.engine.Install<CameraDevice>(camera);
        game.frameSeconds = 0.05f;
        game.Show([](Scene&) {});
    }

    // Can be called repeatedly in one test: each call makes a new screen and scanner, while
    // `texts` goes on collecting from all of them.
    void Open(std::vector<SharedBitmap> pictures) {
        camera->pictures = std::move(pictures);
        scanner = AddQRScanner(Instantiate(nullptr, "Screen"), {});
        scanner->onQRCodeDecoded.Add(*scanner, [this](const std::string& text) { texts.push_back(text); });
        scanner->StartScanning();
    }

    void Step() { game.Step(); }
    // Waits without stepping the game, so a test that uses it does not depend on how long a decode
    // takes.
    void FinishDecode() {
        while (scanner->IsDecoding()) std::this_thread::yield();
    }
    void Scan(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            FinishDecode();
        }
    }

    GameDriver game;
    std::shared_ptr<PictureCamera> camera = std::make_shared<PictureCamera>();
    Ref<QRScanner> scanner;
    std::vector<std::string> texts;
};

/// A poster as the generator lays it out, photographed whole by a camera of that size: the code stands off to the
/// right.
SharedBitmap PosterFrame(const std::string& text, int width, int height) {
    // The poster is laid out on 1600 by 900 units and stretched to the frame. At 640 x 480, pixel
    // (400, 100) becomes (1000, 187) and shows the code's pixel (33, 37); the code is then
    // squeezed to 240 by 320 pixels.
    const Bitmap code = QRCodec::Write(text, 600);
    return std::make_shared<Bitmap>(Paint(width, height, [&](int x, int y) {
        const int px = x * 1600 / width, py = y * 900 / height;
        return px >= 967 && px < 1567 && py >= 150 && py < 750 ? GreyOf(code, px - 967, py - 150) : 230;
    }));
}

TEST_F(QRScannerTest, ReadsACodeAnywhereInTheFrameAndAWholePoster) {
    Open({FrameWith("at the edge", 0)});
    Scan(4);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "at the edge");

    for (const auto& [width, height] : {std::pair(640, 480), std::pair(1920, 1080), std::pair(3840, 2160)}) {
        scanner->StartScanning();
        camera->pictures = {PosterFrame("a poster", width, height)};
        // Drops what was read from the picture before, so that only the new poster can satisfy the
        // checks.
        texts.clear();
        Scan(4);
        ASSERT_FALSE(texts.empty()) << width << " x " << height;
        EXPECT_EQ(texts.back(), "a poster");
    }

    scanner->StartScanning();
    camera->pictures = {FrameWith("in the middle")};
    Scan(1);
    // From here the frames run on without waiting for a decode, and a code that stays in view has
    // to be reported again and again.
    texts.clear();
    while (texts.size() < 3) Step();
    EXPECT_EQ(texts.back(), "in the middle");

    // A camera that stops giving pictures ends the scan and brings up the layer that says so.
    camera->pictures.clear();
    Step();
    EXPECT_FALSE(scanner->IsScanning());
    EXPECT_TRUE(scanner->noCameraFoundLayer->IsActive());
}

TEST_F(QRScannerTest, AScreenMayCloseOrGoDuringADecode) {
    const SharedBitmap stale = FrameWith("stale");
    const SharedBitmap fresh = FrameWith("fresh");
    for (int round = 0; round < 10; ++round) {
        Open({stale});
        // One frame lets the scanner take up the stale picture; the screen is then closed without
        // waiting for the decode.
        Step();
        scanner->object.SetActive(false);
        EXPECT_FALSE(scanner->IsScanning());

        camera->pictures = {fresh};
        scanner->object.SetActive(true);
        scanner->StartScanning();
        while (texts.empty()) Step();
        // The front is checked, not the back, because a late result from the stale picture would
        // arrive first. The exchange also empties the list.
        EXPECT_EQ(std::exchange(texts, {}).front(), "fresh");

        // Here the screen goes for good, again without waiting for a decode that may be running.
        scanner->object.Destroy();
        Step();
        texts.clear();
    }
}

TEST_F(QRScannerTest, ThePreviewFollowsTheStoredRotation) {
    // The preferences are stored before the screen opens. A 1 for Z shows as half a turn, a 1 for
    // Y as a mirrored x scale.
    Preferences::SetInt(CameraPreferences::CAMERA_INDEX_USER_PREF, 7);
    Preferences::SetInt(CameraPreferences::CAMERA_ROT_Z_USER_PREF, 1);
    Preferences::SetInt(CameraPreferences::CAMERA_ROT_Y_USER_PREF, 1);
    Open({FrameWith("any")});
    Scan(2);
    const Transform& preview = scanner->cameraPreview->transform;
    EXPECT_EQ(preview.rotation, 180);
    EXPECT_EQ(preview.scale.x, -1);

    // A front camera mirrors the preview once more, which cancels the stored mirroring and brings
    // the scale back to 1.
    preview.object.Get<ImageRotation>().SetCameraFrontFacing(true);
    Step();
    EXPECT_EQ(preview.scale.x, 1);
}

}  // namespace
