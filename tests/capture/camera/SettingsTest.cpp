/*
 * Drives the camera settings through the game's own buttons and checks both what the preferences
 * hold and what the player then sees. A test puts pictures or a list of cameras behind a
 * CameraGame, walks to a settings panel and reads preferences, shown widgets or the outcome of a
 * level. The order of the presses matters, since one press often opens the panel that holds the
 * next button. In the panels for the camera and for the buttons' side, a choice counts once
 * SaveButton is pressed, while Escape drops it.
 */
#include "CameraGame.h"
#include "capture/camera/CameraPreferences.h"
#include "engine/Preferences.h"
#include "engine/draw/Screen.h"
#include "markers/Types.h"
#include "shell/LoadingSceneManager.h"

using namespace CameraPreferences;
using Orvani::Markers::LineOrder;

namespace {

// Offers two cameras and remembers the name of the one opened last, while the stream itself still
// comes from PictureCamera.
struct TwoCameras : PictureCamera {
    std::vector<CameraInfo> Cameras() override { return {{"Front", true}, {"Desk"}}; }
    std::unique_ptr<FrameStream> Open(const std::string& name, Vector2Int size, int framesPerSecond) override {
        opened = name;
        return PictureCamera::Open(name, size, framesPerSecond);
    }

    std::string opened;
};

// Flip code 1 turns the picture about its vertical axis: left and right change places, and the
// rows stay where they are.
Webcam::Image Mirrored(const Webcam::Image& picture) {
    Webcam::Image mirrored;
    cv::flip(picture, mirrored, 1);
    return mirrored;
}

TEST(CameraSettings, TheFirstStartAsksWhichCameraAndOnlySavingStoresIt) {
    const auto cameras = std::make_shared<TwoCameras>();
    cameras->pictures = {Paper::ToFrame(PentoTiles().Photograph(kFirstProgram))};
    CameraGame game({}, cameras);
    game->WaitFor("ChooseCameraPanel", 1);
    // The first camera of the list is already in the preference before anything has been pressed.
    EXPECT_EQ(Preferences::GetString(CAMERA_NAME_USER_PREF), "Front");
    game.Inspect("choose-camera");
    game.Press({"Device1", "RotateYButton", "ChooseCameraPanel/SaveButton", "MainPanel/Buttons/SettingsButton"});
    game.Inspect("settings");

    // These choices are left with Escape. After the restart the camera must still be Desk,
    // mirrored as saved (scale.x is -1) and not turned.
    game.Press({"ChooseCameraButton", "Device0", "RotateZButton"});
    game->PressKey(Key::Escape);
    EXPECT_TRUE(game->IsShown("SettingsPanel") && !game->IsShown("ChooseCameraPanel"));

    game.Restart();
    game.Enter();
    game.Press({"ButtonPhoto"});
    EXPECT_EQ(cameras->opened, "Desk");
    EXPECT_EQ(game->Find("Preview").transform.scale.x, -1);
    EXPECT_EQ(game->Find("Preview").transform.rotation, 0);
}

TEST(CameraSettings, EveryEditionSaysWhenThereIsNoCamera) {
    for (const char* edition : {"pento", "casko", "twistel", "vexo"}) {
        CameraGame game({.edition = edition});
        game->Run(1);
        game.Press({"SettingsButton", "CalibrateCameraButton", "CalibrateButton"});
        EXPECT_TRUE(game->IsShown("NoDevicesText") && !game->IsShown("RunningInfo"));
        game->PressKey(Key::Escape);
        game.Press({"ChooseCameraButton"});
        EXPECT_TRUE(game->IsShown("NoDevicesText"));
        game.Press({"SaveButton"});
        // With no device to choose, saving stores -1, an index that no entry of a list can have.
        EXPECT_EQ(Preferences::GetInt(CAMERA_INDEX_USER_PREF), -1);
    }
}

TEST(CameraSettings, CalibrationMakesAPlainAndAMirroredCameraRead) {
    const Paper::Tiles& tiles = PentoTiles();
    for (const bool isMirrored : {false, true}) {
        CameraGame game;
        const auto show = [&](const Rows& rows) {
            game.Show(isMirrored ? Mirrored(tiles.Photograph(rows)) : tiles.Photograph(rows));
        };
        show({"BEGIN", "END"});
        game.Press({"SettingsButton", "CalibrateCameraButton", "CalibrateButton"});
        EXPECT_TRUE(game->IsShown("DoneInfo"));
        // Mirroring the picture reverses the order of the lines, so the two rounds must store
        // opposite results.
        EXPECT_EQ(LineOrder(Preferences::GetInt(CalibrationResultKey, -1)),
                  isMirrored ? LineOrder::TopBottom : LineOrder::BottomTop);
        if (!isMirrored) game.Inspect("calibrated");

        // A whole level is then played from a photograph, which tests the stored order in use and
        // not just as a number.
        show(kFirstProgram);
        game.Enter();
        game.Press({"ButtonPhoto", "StopVideoButton", "ExecuteButton"});
        EXPECT_EQ(LevelRun::Await(game).kind, Outcome::Won);
    }
}

TEST(CameraSettings, AFailedCalibrationOffersTheChoiceByHand) {
    const Webcam::Image endFirst = Mirrored(PentoTiles().Photograph({"END", "BEGIN"}));
    CameraGame game;
    game.Show(endFirst);
    game.Press({"SettingsButton", "CalibrateCameraButton", "CalibrateButton"});
    // The attempt must still be going after 9, and FailureInfo has to follow within a wait of 1,
    // which pins the time limit between the two.
    game->Run(9);
    EXPECT_TRUE(game->IsShown("RunningInfo") && game->IsShown("ProgramEndIcon") && !game->IsShown("ManualTab"));
    game->WaitFor("FailureInfo", 1);
    EXPECT_FALSE(Preferences::Has(CalibrationResultKey));
    game.Inspect("calibration-failed");

    game.Press({"ManualTab"});
    // Opening the tab chooses nothing yet; the icon comes with the order that is picked.
    EXPECT_FALSE(game->IsShown("ProgramBeginIcon"));
    game.Press({"TopBottomButton"});
    EXPECT_TRUE(game->IsShown("ProgramBeginIcon"));
    EXPECT_EQ(CalibratedLineOrder(), LineOrder::TopBottom);
    game.Inspect("calibration-by-hand");

    game.Press({"AutoTab", "ResetButton"});
    EXPECT_FALSE(Preferences::Has(CalibrationResultKey));
}

TEST(CameraSettings, TheButtonsAreOnThePlayersSide) {
    const Webcam::Image photograph = PentoTiles().Photograph(kFirstProgram);
    CameraGame game;
    game.Show(photograph);
    // Opens the level anew at each call, so the buttons are placed by the setting of that moment.
    const auto areOnTheRight = [&] {
        game.OpenLevel("m01level01");
        game.Press({"ButtonPhoto"});
        return game->PointOf(game->Find("StopVideoButton")).x > Screen::Size().x / 2;
    };
    game.Enter();
    game.Press({"MenuButton", "SettingsButton", "ButtonsPositionButton", "RightButton"});
    game.Inspect("side");
    game->PressKey(Key::Escape);
    EXPECT_FALSE(game->IsShown("ButtonsPositionChoosePanel"));
    game.Inspect("level-settings");
    EXPECT_FALSE(areOnTheRight());

    LoadingSceneManager::instance()->LoadWorldMap();
    game.FinishLoading();
    game.Press({"SettingsButton", "ButtonsPositionButton", "RightButton", "SaveButton"});
    EXPECT_TRUE(areOnTheRight());
    game.Inspect("right-side");

    // The side belongs to a player: a new one does not inherit what the last one saved.
    game.AddPlayer("Bo");
    game.SkipTutorials();
    EXPECT_FALSE(areOnTheRight());
}

}  // namespace
