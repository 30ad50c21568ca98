/*
 * Plays the eight scenes of the photo tutorial by pressing its buttons in the running game, and
 * checks which scene shows and whether the tutorial will come back. Players are added without
 * skipping tutorials, so opening the first level starts it; just one test goes through Enter and
 * calls the tutorial up by hand. The first five scenes are passed with OK, the sixth waits for the
 * camera button, the seventh has the camera window open and the eighth follows a capture. A test
 * that needs the camera must call Show before that button is pressed.
 */
#include "CameraGame.h"
#include "base/Files.h"
#include "capture/camera/tutorial/MakePhotoTutorial.h"
#include "engine/text/Localization.h"
#include "engine/ui/Controls.h"
#include "playing/BlockTable.h"
#include "shell/accounts/PreferenceManager.h"

namespace {

/// Twistel's tutorial has a name of its own.
void ExpectStep(CameraGame& game, int number) {
    // All eight scenes are compared, so a second scene left open fails as well as a missing one.
    // Passing 0 matches no step and so expects that none of them is shown.
    for (int step = 1; step <= 8; ++step) {
        const std::string scene = "/Scene" + std::to_string(step);
        EXPECT_EQ(game->IsShown("Tutorial/MakePhotoTutorial" + scene) ||
                      game->IsShown("Tutorial/QorrMakePhotoTutorial" + scene),
                  step == number)
            << step;
    }
}

bool WillShowAgain() {
    // Just the value 1 counts as coming back; with any other value the tutorial has been
    // dismissed.
    return PreferenceManager::instance()->GetAccountPref("MakePhotoTutorial") == 1;
}

// Enter would skip the tutorials, so the player is added and the level opened by hand. Five OKs
// then lead from scene 1 to scene 6.
void WalkToTheCameraButton(CameraGame& game) {
    game.AddPlayer();
    game.OpenLevel("m01level01");
    for (int step = 1; step <= 5; ++step) game.Press({"TutorialBottomButtons/OkButton"});
}

TEST(PhotoTutorial, LeadsThroughAMistakeToTheFirstWin) {
    const Paper::Tiles& tiles = PentoTiles();
    CameraGame game;
    game.Show(tiles.Photograph({"BEGIN", "STEP 3", "END"}));
    game.AddPlayer();
    game.OpenLevel("m01level01");
    // Each entry is the button that leaves the scene on show, so Inspect runs before the press and
    // scenes 1 to 7 are pictured in turn. The last one, StopVideoButton, captures the program with
    // STEP 3 and brings up scene 8 with the mistake.
    for (const char* button :
         {"Canvas/Tutorial/MakePhotoTutorial/Scene1/NarrowBottomLayout/TutorialBottomButtons/OkButton",
          "Scene2/WideLayout/TutorialBottomButtons/OkButton", "Scene3/WideLayout/TutorialBottomButtons/OkButton",
          "Scene4/WideLayout/TutorialBottomButtons/OkButton", "Scene5/WideLayout/TutorialBottomButtons/OkButton",
          "Scene6/ButtonPhoto", "StopVideoButton"}) {
        game.Inspect("tutorial-" + Scenes::Find<MakePhotoTutorialSceneController>()->object.name);
        EXPECT_FALSE(game->IsShown("ScanModePanel"));
        game.Press({button});
    }
    ExpectStep(game, 8);
    EXPECT_FALSE(game->IsShown("TutorialToggle"));
    // The first step's box was left ticked, as every tutorial offers it.
    EXPECT_FALSE(WillShowAgain());
    game.Inspect("tutorial-mistake");

    // The right program has to be in view before going back, since each StopVideoButton in the
    // loop captures anew. Both ways back lead from scene 8 to scene 7, and the capture returns to
    // scene 8 for the next one.
    game.Show(tiles.Photograph(kFirstProgram));
    for (const char* back : {"TutorialBottomButtons/PrevButton", "RetakeButton"}) {
        game.Press({back});
        ExpectStep(game, 7);
        EXPECT_FALSE(game->IsShown("ScanModePanel"));
        game.Press({"StopVideoButton"});
    }
    // The box was hidden while the captured program was the wrong one; it comes with scene 8 once
    // the program is right.
    EXPECT_TRUE(game->IsShown("Scene8/NarrowBottomLayout/TutorialToggle"));
    game.Inspect("tutorial-Scene8");
    game.Press({"ExecuteButton"});
    EXPECT_EQ(LevelRun::Await(game).kind, Outcome::Won);
    EXPECT_FALSE(WillShowAgain());
}

TEST(PhotoTutorial, OffersItsBoxTickedAsEveryTutorialDoesInEveryEditionAndLanguage) {
    for (const char* edition : {"pento", "casko", "twistel"}) {
        CameraGame game({.edition = edition});
        game.AddPlayer();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            // Each language depends on the one before: unticking the box before Escape is what
            // lets the tutorial open again here, in the same game and for the same player. The box
            // must be ticked again all the same.
            game.OpenLevel("m01level01");
            const std::string toggle = "Scene1/NarrowBottomLayout/TutorialToggle";
            EXPECT_TRUE(game->Find(toggle).Get<ui::Toggle>().IsOn()) << edition << " " << language;
            // Unticked, the tutorial comes back the next time.
            game->Tap(toggle);
            game->PressKey(Key::Escape);
            EXPECT_TRUE(WillShowAgain()) << edition;
        }
    }
}

TEST(PhotoTutorial, ItsProgramWinsTheFirstLevelOfTheOtherEditions) {
    for (const char* edition : {"casko", "twistel"}) {
        const Webcam::Image photograph = Paper::Tiles(edition).Photograph(kFirstProgram);
        CameraGame game({.edition = edition});
        game.Show(photograph);
        WalkToTheCameraButton(game);
        game.Press({"Scene6/ButtonPhoto", "StopVideoButton"});
        EXPECT_TRUE(game->IsShown("Scene8/NarrowBottomLayout/TutorialToggle")) << edition;
        game.Press({"ExecuteButton"});
        EXPECT_EQ(LevelRun::Await(game).stars, 3) << edition;
    }
}

TEST(PhotoTutorial, GivesTheCameraButtonBackHoweverItIsLeft) {
    // Each row is pressed from scene 6 on and ends with both the tutorial and the camera window
    // gone. The last one closes the tutorial while the camera is open, then changes the mode
    // before cancelling.
    const Rows ways[] = {{"TutorialCloseButton"},
                         {"PrevButton", "TutorialCloseButton"},
                         {"ButtonPhoto", "CancelButton"},
                         {"ButtonPhoto", "PrevButton", "TutorialCloseButton"},
                         {"ButtonPhoto", "TutorialCloseButton", "PhotoModeButton", "CancelButton"}};
    for (const Rows& way : ways) {
        CameraGame game;
        // A blank picture is enough for the camera to open; no tiles are needed, as nothing is run
        // here.
        game.Show(Webcam::Image(60, 80, cv::Vec4b()));
        WalkToTheCameraButton(game);
        for (const std::string& button : way) game.Press({button.c_str()});
        // During scene 6 the button is found under the tutorial, so the full path through
        // MainPanel proves that it has been put back where it belongs.
        game.Press({"Canvas/MainPanel/ButtonPhoto", "StopVideoButton", "CancelButton"});
        ExpectStep(game, 0);
        // The mark must open the tutorial at scene 1 each time, also straight after it was closed,
        // and OK must still lead on to scene 2.
        game.Press({"ExclMark"});
        ExpectStep(game, 1);
        game.Press({"TutorialCloseButton", "ExclMark", "OkButton"});
        ExpectStep(game, 2);
    }
}

TEST(PhotoTutorial, OpensAgainWholeFromEveryStepAndStaysDismissed) {
    CameraGame game;
    game.Show(Webcam::Image(60, 80, cv::Vec4b()));
    game.Enter();
    const char* const onwards[] = {"OkButton", "OkButton",    "OkButton",       "OkButton",
                                   "OkButton", "ButtonPhoto", "StopVideoButton"};
    // To reach scene n the first n - 1 buttons are pressed: for 3 that is OkButton twice, for 8
    // the whole list. The second 8 checks that a full walk leaves nothing behind that would spoil
    // another.
    for (const int last : {1, 2, 3, 4, 5, 6, 7, 8, 8}) {
        game.Press({"ExclMark"});
        for (int step = 1; step < last; ++step) game.Press({onwards[step - 1]});
        ExpectStep(game, last);
        game.Press({"TutorialCloseButton"});
        // Closing the tutorial after ButtonPhoto can leave the camera window open, and that has to
        // go before the next round starts from the level.
        if (game->IsShown("CameraPreview")) game.Press({"CancelButton"});
        EXPECT_FALSE(WillShowAgain()) << last;
    }
}

// A class without a camera takes the blue button while the bubble asks for the orange one, in every edition that has
// the bubble, and the bubble names the blue button too.
TEST(PhotoTutorial, LetsAClassWithoutACameraTakeTheBlueButtonAtTheCameraStep) {
    for (const char* edition : {"pento", "casko", "twistel"}) {
        SCOPED_TRACE(edition);
        CameraGame game({.edition = edition});
        game.Show(Webcam::Image(60, 80, cv::Vec4b()));
        WalkToTheCameraButton(game);
        ExpectStep(game, 6);

        // Constructing the table is what opens the block editor, as the next check shows, and the
        // tutorial has to step aside for it.
        BlockTable table(*game);
        EXPECT_TRUE(game->IsShown("BlueprintWindow"));
        ExpectStep(game, 0);
        game->Screenshot(std::string("tutorial-Scene6-editor-") + edition);
        game->Tap("BlueprintWindow/Buttons/BackButton");
        game->Run(1);
        // Both buttons are back in their places, and the camera opens as it would have.
        EXPECT_TRUE(game->IsShown("Canvas/MainPanel/ButtonBlueprint"));
        game.Press({"Canvas/MainPanel/ButtonPhoto"});
        EXPECT_TRUE(game->IsShown("CameraPreview"));
        game.Press({"CancelButton"});

        // The editor is opened a second time, now to build and run the program, so leaving it once
        // must not have broken it.
        BlockTable again(*game);
        again.Build(kFirstProgram);
        again.Run();
        EXPECT_EQ(LevelRun::Await(game).stars, 3);
    }
    // No picture is shown to this game, because it stops at scene 6 and never opens the camera.
    CameraGame game;
    WalkToTheCameraButton(game);
    EXPECT_NE(game->TextOf("Scene6/NarrowBottomLayout/AsideText"), "");
    game.Inspect("tutorial-Scene6-blocks");
}

// A tap on the shade, even where a button shows through it, shakes the bubble that says what to do, for a moment.
TEST(PhotoTutorial, AnswersATapOnItsShadeByShakingItsBubble) {
    for (const char* edition : {"pento", "twistel"}) {
        SCOPED_TRACE(edition);
        CameraGame game({.edition = edition});
        game.AddPlayer();
        game.OpenLevel("m01level01");
        // Starting from the controller's object avoids the tutorial's name, which differs in
        // twistel. The scenes are children in order from 0, so scene 6 is child 5.
        const SceneObject& tutorial = *Scenes::Find<MakePhotoTutorialSceneController>()->object.Parent();
        const auto bubble = [&](int step, const char* layout) -> ui::Nudge& {
            return tutorial.Child(step - 1)->Child(layout)->Get<ui::Nudge>();
        };
        // The shake must be running 0.1 seconds after the tap and over once another kSeconds have
        // passed. A picture is saved in between only if LUMARO_SCREENSHOTS names a folder.
        const auto tapAt = [&](Vector2 point, ui::Nudge& nudge, const std::string& picture) {
            game->TapAt(point);
            game->Run(0.1f);
            EXPECT_TRUE(nudge.IsPlaying()) << picture;
            // Half way through its swings.
            if (const char* folder = std::getenv("LUMARO_SCREENSHOTS"))
                game->SaveScreenshot(Files::Join(folder, picture + "-" + edition + ".png"));
            game->Run(ui::Nudge::kSeconds);
            EXPECT_FALSE(nudge.IsPlaying()) << picture;
        };
        tapAt({10, 10}, bubble(1, "NarrowBottomLayout"), "tutorial-nudge-Scene1");
        ExpectStep(game, 1);
        game.Press({"TutorialBottomButtons/OkButton"});
        tapAt({10, 10}, bubble(2, "WideLayout"), "tutorial-nudge-Scene2");
        for (int step = 2; step <= 5; ++step) game.Press({"TutorialBottomButtons/OkButton"});
        // The button can be seen through the shade but not reached, so the tap goes to its point
        // on the screen. The bubble must shake, and the compendium must stay shut.
        const SceneObject& compendium = game->Find("Canvas/MainPanel/SideBar/CompendiumButton");
        EXPECT_FALSE(game->CanReach(compendium));
        tapAt(game->PointOf(compendium), bubble(6, "NarrowBottomLayout"), "tutorial-nudge-Scene6");
        ExpectStep(game, 6);
        EXPECT_FALSE(game->IsShown("Compendium"));
    }
}

TEST(PhotoTutorial, MakesWayWhenThereIsNoCamera) {
    CameraGame game;
    WalkToTheCameraButton(game);
    // Show was never called, so the camera has no pictures and cannot open. The tutorial gives way
    // to the lose window, whose restart button is pressed next.
    game.Press({"Scene6/ButtonPhoto"});
    ExpectStep(game, 0);
    // The first step's box is ticked, as in every tutorial, so that going on is enough to be left in peace.
    game.Press({"LoseWindow/Buttons/RestartMap"});
    game.FinishLoading();
    EXPECT_FALSE(game->IsShown("MakePhotoTutorial"));
    EXPECT_FALSE(WillShowAgain());
}

}  // namespace
