/*
 * Drives the running game from its main menu by clicks, waits and checks. Run brings up the menu
 * and hands over to the FirstTest of the chosen class. OpenPlayerChoice and EnterFirstLevel are
 * shared opening steps and must run in that order, because the second picks from the player list
 * that the first opens. A failed check throws, so a test that gets as far as IntegrationTest::Pass
 * has met the checks before it.
 */
#include "selftest/smoke/SmokeTests.h"

#include "capture/camera/settings/ChooseCameraPanel.h"
#include "selftest/IntegrationTest.h"

namespace {

const std::string kMainMenu = "MainMenu";
const std::string kPopUps = "MainMenu/WorldMenu/PopUps/1Europe/";
const std::string kTutorial = "Canvas/Tutorial/MakePhotoTutorial";
const std::string kPhotoButton = "Canvas/MainPanel/ButtonPhoto";
const std::string kStopButton = "Canvas/CameraPreview/MiddlePanel/StopVideoButton";
const std::string kExecuteButton = "Canvas/CameraPreview/MiddlePanel/ExecuteButton";
const std::string kRetakeButton = "Canvas/CameraPreview/MiddlePanel/RetakeButton";
const std::string kCancelButton = "Canvas/CameraPreview/MiddlePanel/CancelButton";

// The loading screen does not count as having left, so a wait on this ends only when the scene
// after it is active.
bool HasLeftMap() {
    return Scenes::Active().name != "WorldMap" && Scenes::Active().name != "LoadingScreen";
}

}  // namespace

// This is a plain function and not a coroutine: the menu load is asked for as soon as it is
// called, and the caller then runs FirstTest's routine.
Routine SmokeTest::Run() {
    if (Scenes::Active().name != kMainMenu) Scenes::Load(kMainMenu);
    return FirstTest();
}

Routine SmokeTest::OpenPlayerChoice() {
    co_yield WaitForScene(kMainMenu);
    co_yield Seconds(2);
    // The camera choice does not have to be there. When it is, it is closed before the main menu
    // is used.
    if (Scenes::Find<ChooseCameraPanel>()) ClickButton("ChooseCameraPanel/BackButton");
    ClickButton("Canvas/MainPanel/ChoosePlayerButton");
    AssertIsObjectActive("ChoosePlayerPanel");
}

Routine SmokeTest::EnterFirstLevel() {
    // Takes the first account in the list, so at least one player must exist before the test
    // starts.
    const Ref<SceneObject> player =
        Scenes::Find("ChoosePlayerPanel/AccountsPanel/Viewport/AccountsListContent")->Child(0);
    Assert(bool(player), "There is no player to choose");
    // The row is named at run time, so the button's path is built from the name found.
    ClickButton(player->name + "/AccountButton");
    co_yield WaitForScene("WorldMap");
    co_yield Seconds(1);

    // ClickButton passes silently over a button it does not find. The check after each click is
    // what shows that the click worked.
    ClickButton("WorldMenu/WorldButtons/1DogWorld");
    AssertIsObjectActive(kPopUps + "DogWorldPopUp");
    ClickButton("DogWorldPopUp/NextButton");
    AssertIsObjectActive(kPopUps + "DogWorldBlocks");
    ClickButton("DogWorldBlocks/NextButton");
    AssertIsObjectActive(kPopUps + "DogChooseMap");
    ClickButton("DogChooseMap/Maps/Level1");
    co_yield Await(HasLeftMap, "the first level");
    co_yield Seconds(1);
}

Routine AlwaysPassTest::FirstTest() {
    co_yield WaitForScene(kMainMenu);
    co_yield Seconds(1);
    IntegrationTest::Pass();
}

Routine VorrinSimpleTest::FirstTest() {
    co_yield OpenPlayerChoice();
    IntegrationTest::Pass();
}

Routine VorrinCameraTest::FirstTest() {
    co_yield OpenPlayerChoice();
    co_yield EnterFirstLevel();
    // The tutorial may or may not be up. If it is, it is closed on its first page, and the test
    // goes on to the camera window.
    if (IsUp(kTutorial)) {
        AssertIsObjectActive(kTutorial + "/Scene1");
        ClickButton(kTutorial + "/Scene1/NarrowBottomLayout/TutorialCloseButton");
    }
    for (int pass = 0; pass < REPEAT_TIMES; ++pass) {
        ClickButton(kPhotoButton);
        AssertIsObjectActive(kStopButton);
        co_yield Seconds(3);

        ClickButton(kRetakeButton);
        ClickButton(kStopButton);
        for (const std::string& button : {kExecuteButton, kRetakeButton, kCancelButton}) AssertIsObjectActive(button);
        // Cancel comes last, as the next pass starts again from the photo button.
        for (const std::string& button : {kStopButton, kRetakeButton, kCancelButton}) ClickButton(button);
        co_yield Seconds(5);
    }
    IntegrationTest::Pass();
    co_yield Seconds(5);
}

// Each path is the tutorial's path, the step and the button joined together. The sixth step
// presses the photo button instead of OK, so the walk ends on Scene7 and FirstTest can expect the
// stop button, just as it does after a direct click on the photo button.
void VorrinIntegrationTest::WalkThroughTutorial() {
    constexpr std::pair<const char*, const char*> kSteps[] = {
        {"/Scene1", "/NarrowBottomLayout/TutorialBottomButtons/OkButton"},
        {"/Scene2", "/WideLayout/TutorialBottomButtons/OkButton"},
        {"/Scene3", "/WideLayout/TutorialBottomButtons/OkButton"},
        {"/Scene4", "/WideLayout/TutorialBottomButtons/OkButton"},
        {"/Scene5", "/WideLayout/TutorialBottomButtons/OkButton"},
        {"/Scene6", "/ButtonPhoto"},
    };
    for (const auto& [step, button] : kSteps) {
        AssertIsObjectActive(kTutorial + step);
        ClickButton(kTutorial + step + button);
    }
    AssertIsObjectActive(kTutorial + "/Scene7");
}

Routine VorrinIntegrationTest::FirstTest() {
    co_yield OpenPlayerChoice();
    co_yield EnterFirstLevel();
    IsUp(kTutorial) ? WalkThroughTutorial() : ClickButton(kPhotoButton);
    AssertIsObjectActive(kStopButton);
    co_yield Seconds(3);

    ClickButton(kStopButton);
    if (IsUp(kTutorial)) AssertIsObjectActive(kTutorial + "/Scene8");
    AssertIsObjectActive(kExecuteButton);
    ClickButton(kExecuteButton);
    // Listeners run during the click, so this catches a program that is refused at once, and
    // reports the game's own message. A loss that comes later is caught by the check for the win
    // window.
    if (IsUp("GameResultPanel/LoseWindow")) {
        IntegrationTest::Fail(Scenes::Find("GameResultPanel/LoseWindow/Message")->Get<ui::Label>().GetText());
        co_yield Seconds(5);
        co_return;
    }
    co_yield Seconds(10);

    AssertIsObjectActive("GameResultPanel/WinWindow");
    ClickButton("GameResultPanel/WinWindow/Buttons/NextMap");
    co_yield Seconds(5);
    IntegrationTest::Pass();
    co_yield Seconds(5);
}
