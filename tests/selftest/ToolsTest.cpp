/*
 * Runs the game's self-checking tools in a test game and checks what they report, also when the
 * game is broken on purpose. Where a whole run is judged, the test creates an IntegrationTest,
 * starts a tool or robot, and lets ResultOf step the game until the engine quits and return the
 * failure, if any. The other tests drive a debug scene and a level directly.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/Time.h"
#include "engine/draw/Renderers.h"
#include "level/TestAllLevels.h"
#include "level/orders/Commander.h"
#include "level/rules/WinConditions.h"
#include "platform/QtMedia.h"
#include "playing/LevelRun.h"
#include "selftest/IntegrationTest.h"
#include "selftest/Tools.h"
#include "selftest/debug/VazaruRarurevTest.h"
#include "selftest/screenshots/ScreenshotSteps.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "selftest/smoke/VisualiserTests.h"
#include "shell/config/GameConfig.h"

namespace {

std::string ResultOf(
    RunningGame& game, const IntegrationTest& test, const std::function<void()>& eachFrame = [] {}) {
    game->frameSeconds = 0.1f;
    game->RunUntil(
        [&] {
            // Runs on every check, before the question whether the game is quitting, so that the
            // damage is done again when the game rebuilds what was spoiled.
            eachFrame();
            return game->engine.IsQuitting();
        },
        "the end of the test", 200);
    return test.Failure().value_or("passed");
}

// Turns a function on the visualizer into one without arguments, as the table of cases needs. It
// does nothing while no visualizer exists.
template <void (*spoil)(BlocksVisualizer&)>
void WithVisualizer() {
    if (const auto visualizer = Scenes::Find<BlocksVisualizer>()) spoil(*visualizer);
}

void DropLastBlock(BlocksVisualizer& visualizer) {
    // The destroyed block stays in the list as an empty reference, so the second check keeps later
    // frames from destroying another. Of two blocks, one is left.
    if (!visualizer.blocks.empty() && visualizer.blocks.back()) visualizer.blocks.back()->object.DestroyNow();
}

void Flatten(BlocksVisualizer& visualizer) {
    for (const auto& block : visualizer.blocks) block->transform.localPosition.x = 0;
}

// Takes the visualizer only to fit WithVisualizer. Called again and again, it undoes the tool's
// change of language.
void StayPolish(BlocksVisualizer&) {
    Localization::SetLanguage("Polish");
}

TEST(SelfTests, FailWithTheReasonWhenTheGameIsBroken) {
    // A case sets either `hidden`, the end of the path of what to hide, or `spoil`, which is tried
    // first. The reason is only a part of the expected message.
    struct Case {
        const char* tool;
        const char* hidden;
        void (*spoil)();
        const char* reason;
    };
    const Case cases[] = {
        {"VorrinSimpleTest", "ChoosePlayerButton", nullptr, "Nothing is shown at ChoosePlayerPanel"},
        {"VorrinCameraTest", "Maps/Level1", nullptr, "Waited in vain for the first level"},
        {"VisualiserBlocksCountTest", nullptr, WithVisualizer<DropLastBlock>, "with 1 blocks, not 2"},
        {"VisualiserBlocksIndentationTest", nullptr, WithVisualizer<Flatten>, "not indented as in 00100"},
        {"VisualiserLanguageChangeTexturesTest", nullptr, WithVisualizer<StayPolish>, " reads \""},
    };
    for (const Case& one : cases) {
        RunningGame game;
        const IntegrationTest test;
        Tool::Find(one.tool)->Start({});
        const std::string result = ResultOf(game, test, [&] {
            if (one.spoil) return one.spoil();
            for (SceneObject* object : Scenes::AllObjects(Search::All)) {
                if (object->Path().ends_with(one.hidden)) object->SetActive(false);
            }
        });
        EXPECT_NE(result.find(one.reason), std::string::npos) << one.tool << ": " << result;
    }
}

TEST(SelfTests, TheIntegrationTestFailsWithTheLoseWindowsMessage) {
    RunningGame game;
    // Not a tile is in sight.
    game->SaveScreenshot(game.PathOf("menu.png"));
    game->engine.Install(StandInCamera(game.PathOf("menu.png")));
    const IntegrationTest test;
    Tool::Find("VorrinIntegrationTest")->Start({});
    const std::string result = ResultOf(game, test);
    EXPECT_EQ(result, game->TextOf("LoseWindow/Message"));
}

TEST(ScreenshotRobot, WritesAPictureForEachEnabledLanguageIntoTheFolderOfTheScreensSize) {
    RunningGame game(RunningGame::Options{.screenSize = {480, 640}});
    // Arabic is switched off, so the exact list of folders below must leave it out.
    GameConfigManager::instance()->LanguageConfig.languageConfig = {
        {"English"}, {"Arabic (U.A.E.)", false}, {"Polish"}};
    const IntegrationTest test;
    SceneObject& robot = Instantiate(nullptr, "Robot");
    robot.Add<ScreenshotRunner>(game->engine.dataFolder);
    robot.AddChild("Step").Add<TakeScreenshot>("Menu");

    EXPECT_EQ(ResultOf(game, test), "passed");
    EXPECT_EQ(Files::List(game.PathOf("SS/480x640")), (std::vector<std::string>{"English", "Polish"}));
    // Equal pictures would mean that the language did not change between them.
    EXPECT_NE(Files::Read(game.PathOf("SS/480x640/English/Menu.png")),
              Files::Read(game.PathOf("SS/480x640/Polish/Menu.png")));
}

TEST(ScannerDebugScene, ShowsWhatIsFoundAndFollowsTheBoard) {
    RunningGame game({.screenSize = {1920, 1080}, .prepare = [](Engine&) { Shortcuts::LayBeforeCamera("board.png"); }});
    game->Show(BuildScannerDebugScene);
    VazaruRarurevTest& scene = *Scenes::Find<VazaruRarurevTest>();
    // At least three fields are needed, as before[2] is read below.
    game->RunUntil([&] { return scene.gridFields.size() > 2; }, "the tokens", 1);
    game->Screenshot("scanner-debug");
    EXPECT_GT(scene.outlines->ChildCount(), 0);

    using enum Orvani::Markers::BasicTokenType;
    // Disabled so that the scene does not replace the map given by hand with what the camera sees.
    scene.SetEnabled(false);
    const std::vector<Ref<SceneObject>> before = scene.gridFields;
    // Two tokens for at least three fields: the first two objects are used again and the third is
    // destroyed. The snail's 1 comes out as a rotation of 90.
    scene.ShowMap({{Snail, {0, 0}, 1}, {BigWater, {2, 3}, 0}});
    game->Step();
    EXPECT_FALSE(before[2]);
    EXPECT_EQ(before[0]->transform.Position(), Vector3(20, 7, 0));
    EXPECT_EQ(before[0]->transform.rotation, 90);
    EXPECT_EQ(before[1]->transform.Position(), Vector3(23, 2, 0));
    EXPECT_EQ(before[1]->transform.scale, Vector2(3, 5));

    for (const char* name : {"BottomTop", "TopBottom"}) {
        game->Tap("LineOrderButton");
        EXPECT_EQ(game->TextOf("LineOrderButton"), name);
    }
}

TEST(TestAllLevels, LeavesOutWhatIsThereForAPlayer) {
    RunningGame game;
    game.AddPlayer();
    // Set before the level opens, and cleared at the end because it is static and would outlast
    // this game.
    TestAllLevels::isTesting = true;
    game.OpenLevel("m01level01");
    EXPECT_FALSE(game->IsShown("MakePhotoTutorial"));

    LevelRun::Start(LevelRun::Split("BEGIN; STEP 2; END"));
    game->Tap("AccelerationButton");
    EXPECT_EQ(Time::Scale(), 1);
    bool wasJudged = false;
    Commander::Find()->onShowSummaryRequest.Add(*Commander::Find(), [&] { wasJudged = true; });
    game->Run(10);
    EXPECT_FALSE(Commander::Find()->isRunning || wasJudged);
    // Even when the conditions are checked by a direct call, no window may appear.
    Scenes::Find<WinConditions>()->checkConditions();
    EXPECT_FALSE(game->IsShown("WinWindow"));
    TestAllLevels::isTesting = false;
}

}  // namespace
