/*
 * Plays single levels in a running game and checks what the player then sees: layout, counters,
 * titles, windows and the scene that follows. A test creates its own RunningGame, adds an account,
 * and puts a level in place with Open. Where a run is needed, RunProgram starts it and WaitFor
 * lets it play out to its result window. Widgets are found by name or path, so renaming one in the
 * game breaks the taps and lookups here.
 */
#include "ScreenTesting.h"
#include "engine/Time.h"
#include "level/blocks/BlocksVisualizer.h"
#include "level/board/Characters.h"
#include "level/screen/GameResultPanelController.h"
#include "level/screen/ImageChoosen.h"
#include "level/screen/ObjectsPanel.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/map/WorldButtons.h"
#include "shell/views/NumberView.h"

namespace {

using Kind = Piece::Kind;

// The texts come in the order in which the views are found under the widget, and the expectations
// below depend on that order.
Texts NumbersIn(SceneObject& widget) {
    Texts numbers;
    for (const NumberView* view : widget.FindAllInChildren<NumberView>()) numbers.push_back(view->Text);
    return numbers;
}

// SmallLevel appends the hero at {0, 2} and a cross at {3, 2} after these pieces. The board
// therefore has two lighthouses, one of them lit, and two crosses, which gives the goal counters
// "1/2" and "0/2" at the start.
LevelDefinition BusyLevel() {
    LevelDefinition level = SmallLevel({{.kind = Kind::Lighthouse, .tile = {6, 3}, .isOn = true},
                                        {.kind = Kind::Lighthouse, .tile = {7, 1}},
                                        {.kind = Kind::Cross, .tile = {1, 2}},
                                        {.kind = Kind::Obstacle, .tile = {2, 4}}});
    // The log stands between the two seedlings, so the inventory has to add up equal things that
    // are not neighbours: it reads "2" and "1".
    level.carried = {{.kind = Kind::Seedling, .isOptional = true},
                     {.kind = Kind::Log},
                     {.kind = Kind::Seedling, .isOptional = true}};
    level.hint = "Tutorial/Mini/M1Z6";
    level.tutorials = {"TurnTutorial"};
    return level;
}

TEST(LevelScreen, EveryWindowFitsAndCanBeReachedInEveryLanguage) {
    for (const Vector2Int& size : {Vector2Int(1024, 768), Vector2Int(1920, 1080)}) {
        // The screen size is fixed when the game is made, so each size needs a game of its own.
        RunningGame game({.screenSize = size});
        game.AddTeacher();
        game.SkipTutorials();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Open(game, BusyLevel(), "m04level03");
            Inspect(game, "level");

            game->Tap("MenuButton");
            Inspect(game, "level-menu");
            game->Tap("LeaveLevelButton");
            Inspect(game, "level-leave");
            // One Escape for each of the two windows opened above, so that neither lies over the
            // run that follows.
            game->PressKey(Key::Escape);
            game->PressKey(Key::Escape);

            // Two steps of 1 take the hero from {0, 2} to {2, 2}, one tile short of the cross at
            // {3, 2}. The obstacle at {2, 4} is never beside him, so he does not turn, and the run
            // ends in the lose window.
            RunProgram({"BEGIN", "REPEAT 2", "STEP 1", "IF ON_THE_RIGHT OBJECT_OBSTACLE", "TURN_LEFT", "END_IF_REPEAT",
                        "END_IF_REPEAT", "END"});
            Inspect(game, "level-running");
            game->WaitFor("LoseWindow");
            Inspect(game, "level-lost");
            game->Tap("LoseWindow/Buttons/RestartMap");
            game.FinishLoading();

            Open(game, SmallLevel());
            // 1 + 2 = 3 tiles, which is just the distance to the cross, so this run is won.
            RunProgram({"BEGIN", "STEP 1", "STEP 2", "END"});
            game->WaitFor("WinWindow");
            // The stars appear one after another, and the picture should show them in place.
            game->Run(1.5f);
            Inspect(game, "level-won");
        }
    }
}

TEST(LevelScreen, CountsGoalsAndWhatTheHeroCarries) {
    RunningGame game;
    game.AddPlayer();
    game.SkipTutorials();
    Open(game, BusyLevel());
    EXPECT_EQ(NumbersIn(game->Find("ObjectsPanel")), (Texts{"1/2", "0/2"}));
    EXPECT_EQ(ObjectsPanel::Find()->transform.sizing.min, Vector2(820, 90));
    EXPECT_EQ(NumbersIn(game->Find("InventoryPanel")), (Texts{"2", "1"}));

    // The step ends on the additional cross at {1, 2}. That raises the second counter to "1/2",
    // but goals remain open and the run is lost.
    RunProgram({"BEGIN", "STEP 1", "END"});
    game->WaitFor("LoseWindow");
    EXPECT_EQ(NumbersIn(game->Find("ObjectsPanel")), (Texts{"1/2", "1/2"}));

    LevelDefinition race = SmallLevel();
    // SmallLevel adds its cross last, so back() is that cross. With a finish in its place there is
    // nothing to count, and the panel stays hidden.
    race.board.pieces.back().kind = Kind::Finish;
    Open(game, race);
    EXPECT_FALSE(game->IsShown("ObjectsPanel"));
}

TEST(LevelScreen, ButtonsAndWindowsSteerTheRun) {
    RunningGame game;
    game.AddPlayer();
    Open(game, SmallLevel());
    // Lets the game run before the first position is read, so that a movement still under way can
    // settle. The two positions are then compared exactly.
    const auto standsStill = [&] {
        game->Run(2);
        const Vector2 before = Vorrin::Find()->Position();
        game->Run(2);
        return Vorrin::Find()->Position() == before;
    };
    // From column 0 of eight, 7 steps reach column 7, the last one, and 7 back return to the
    // start. The hero never leaves the board, so he keeps moving until something stops him.
    RunProgram({"BEGIN", "REPEAT FOREVER", "STEP 7", "STEP MINUS 7", "END_IF_REPEAT", "END"});
    game->Step();
    // A row takes one block per word: 1 for BEGIN, 2 for REPEAT FOREVER, 2 for STEP 7, 3 for STEP
    // MINUS 7, and 1 each for the two endings, 10 together.
    EXPECT_EQ(Scenes::Find<BlocksVisualizer>()->blocks.size(), 10u);

    game->Tap("MenuButton");
    EXPECT_TRUE(standsStill());
    game->Tap("ContinueButton");
    game->Tap("CompendiumButton");
    game->Tap("OpenTurnTutorial");
    EXPECT_TRUE(standsStill());
    // A tutorial opened from the compendium leads back to it, so it takes a second Escape to
    // return to the level.
    game->PressKey(Key::Escape);
    game->PressKey(Key::Escape);
    EXPECT_FALSE(standsStill());

    game->Tap("PauseButton");
    game->Tap("MenuButton");
    game->PressKey(Key::Escape);
    EXPECT_TRUE(standsStill()) << "closing the menu must not end the player's own pause";
    game->Tap("ResumeButton");
    EXPECT_FALSE(standsStill());

    game->Tap("AccelerationButton");
    EXPECT_EQ(Time::Scale(), 2);
    // Stopping while accelerated must also bring the time scale back to 1, or the next run would
    // start at double speed.
    game->Tap("StopButton");
    game.FinishLoading();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Commander::Find()->isRunning);
}

TEST(LevelScreen, LeavingReturnsToTheLevelsPlaceAndTheTeachersOwnProgress) {
    RunningGame game;
    game.AddPlayer("Ada");
    game.AddTeacher();
    // An empty scene stands in for the map, as only the arrival there matters.
    Scenes::Register("WorldMap", [](Scene&) {});
    Open(game, SmallLevel(), "m03level07");
    // The teacher looks into Ada's account and then asks to leave. The last tap only opens the
    // question, so Ada is still the current account after the loop.
    for (const char* button : {"TeacherButton", "AccountButton_Ada", "MenuButton", "LeaveLevelButton"})
        game->Tap(button);
    EXPECT_EQ(ResultsManager::instance()->currentAccountName, "Ada");

    game->Tap("LeaveLevelConfirmPopup/MiddlePanel/YesButton");
    game->WaitForScene("WorldMap");
    EXPECT_EQ(ResultsManager::instance()->currentAccountName, "Teacher");
    // The world and the task come from the scene name: "m03level07" gives 3 and 7.
    EXPECT_EQ(std::pair(WorldButtons::worldNumber(), WorldButtons::taskNumber()), std::pair(3, 7));
}

TEST(LevelScreen, TitleLookAndWayOnFollowTheEdition) {
    struct Case {
        std::string edition, level, title;
        int look;
        /// When the level has not been won.
        std::string next;
    };
    const Case cases[] = {
        {"pento", "m03level01", "Module 3 · Task 1", 3, "WorldMap"},
        {"casko", "m02level08", "Task 8", 3, "WorldMap"},
        {"casko", "m07level08", "Task 8", 7, "Outro"},
        {"twistel", "m01level20", "Task 20", 11, "Outro"},
        {"twistel", "m02level05", "Bonus task", 2, "Outro"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.edition + " " + expected.level);
        RunningGame game(expected.edition);
        game.AddPlayer();
        for (const char* scene : {"WorldMap", "Outro"}) Scenes::Register(scene, [](Scene&) {});
        Open(game, SmallLevel(), expected.level);
        EXPECT_EQ(game->TextOf("TaskInfo"), expected.title);
        // moduleNumber counts from zero and the table from one: look 7 is moduleNumber 6.
        EXPECT_EQ(Scenes::Find<ImageChoosen>()->moduleNumber + 1, expected.look);

        // The window is opened directly, without a run, so the level stays unwon and `next`
        // applies.
        GameResultPanelController::Find()->ShowWinWindow("", 2);
        game->Screenshot("won-" + expected.edition);
        game->Tap("WinWindow/Buttons/NextMap");
        game.FinishLoading();
        EXPECT_EQ(Scenes::Active().name, expected.next);
    }
}

TEST(LevelScreen, ResultsShowStarsInTurnAndOneLineOfAFailure) {
    RunningGame game;
    game.AddPlayer();
    Open(game, SmallLevel());
    GameResultPanelController& results = *GameResultPanelController::Find();
    // Counts a star as soon as its picture has any width, so one that is still growing is
    // included.
    const auto starsSeen = [&] {
        return std::ranges::count_if(results.stars,
                                     [](auto& star) { return star->Child("Picture")->transform.scale.x > 0; });
    };
    results.ShowWinWindow("", 2);
    // Looks after 0.4, 0.8 and 1.2: the two stars earned come in turn, and the third never
    // follows.
    for (const int expected : {1, 2, 2}) {
        game->Run(0.4f);
        EXPECT_EQ(starsSeen(), expected);
    }

    // Only the text before the line break is shown, and with both flags false no replay is
    // offered.
    results.ShowLoseWindow("First\nSecond", false, false);
    EXPECT_EQ(game->TextOf("GameResultPanel/LoseWindow/Message"), "First");
    EXPECT_FALSE(game->IsShown("LoseWindow/Buttons/ReplayProgram"));
}

}  // namespace
