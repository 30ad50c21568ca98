/*
 * Follows one quest from the wizard through building, saving, sharing, playing and a restart of
 * the game to loading it again. The text description taken after building is the measure: it must
 * be the same after play and after loading. The test runs once with the mouse and once with touch.
 */
#include <gtest/gtest.h>

#include "Teacher.h"
#include "playing/BlockTable.h"
#include "playing/LevelRun.h"
#include "quest/samples/SampleQuests.h"

namespace {

/// The parameter says whether the teacher uses a finger.
class WholeQuest : public testing::TestWithParam<bool>, public Teacher {
protected:
    /// Vorrin starts at (7, 4) facing West, and the wizard's cross is on his way to the bridge.
    void BuildBoard() {
        // The water fills column 2 from row 0 to row 7, so the bridge is what carries row 4
        // across.
        Draw("TerrainWaterPrimary", {2, 0}, {2, 7});
        Place("BridgeA", {{2, 4}});
        Place("CharacterB", {{2, 1}});
        Draw("ConveyorA", {0, 5}, {0, 6});
        DragWidget("Content/ActivatorA", {1, 5});
        Command({1, 5}, "ActivatorsButton");
        Tap({0, 6});
        game->Tap("CloseSelectionMode");
        Place("TeleportC", {{1, 7}, {9, 1}});
        Draw("TrackA", {10, 3}, {10, 2});
        // Tapping the track selects it, which brings up the handle. Pulled to (11, 0), the track
        // covers columns 10 to 11 and rows 0 to 3, the 2x4 that the test expects.
        Tap({10, 3});
        DragWidget("ResizeEndButton", {11, 0});
        game->Tap("PackedBridgeA/PlusButton");
    }

    void AskForALoopAndFewLines() {
        game->Tap("RequirementsButton");
        for (const char* control : {"RepeatLoop/PlusButton", "LinesOfCodeToggle", "RequirementSlider"})
            game->Tap(control);
        game->Tap("QuestRequirementsWindow/CloseButton");
    }

    void SaveAs(const std::string& name) {
        game->Tap("SaveQuestButton");
        game->Tap("SaveQuestWindow/Window/QuestName");
        game->Type(name);
        game->Tap("SaveButton");
        game->Tap("SaveQuestWindow/Window/CloseButton");
    }

    int PlayForStars() {
        game->Tap("PlayQuestButton");
        game.FinishLoading();
        BlockTable table(*game);
        // Seven steps West take him from (7, 4) to (0, 4), over the bridge at x = 2. The right
        // turn then faces him North, towards the conveyor at (0, 5).
        table.Build({"BEGIN", "REPEAT 7", "STEP 1", "END_IF_REPEAT", "TURN_RIGHT", "STEP 1", "ACTIVATE", "TURN_RIGHT",
                     "STEP 2", "END"});
        table.Run();
        game->WaitFor("SummaryWindow");
        // The stars get a second to appear before the active ones are counted.
        game->Run(1);
        return int(
            std::ranges::count_if(game->Find("SummaryWindow/Top/Rating/Stars").Children(), &SceneObject::IsActive));
    }
};

TEST_P(WholeQuest, IsBuiltSavedPlayedAndFoundAgain) {
    game->usesTouch = GetParam();
    for (const char* button : {"QuestWizardButton", "12 x 8", "AcceptButton"}) game->Tap(button);
    AwaitEditor();
    BuildBoard();
    AskForALoopAndFewLines();
    EXPECT_EQ(Describe({10, 1}), "Track 11,3 2x4 South");
    const std::string built = QuestModel::Describe(Quest());
    SaveAs("River");
    game->Tap("ShareQuestButton");
    game->Tap("QuestQRPreviewWindow/CloseButton");

    EXPECT_EQ(PlayForStars(), 3);
    game->Tap("SummaryWindow/Buttons/BackToMainMenu");
    AwaitEditor();
    EXPECT_EQ(QuestModel::Describe(Quest()), built);

    game.Restart();
    // The restarted game has to be told again which kind of pointer is in use.
    game->usesTouch = GetParam();
    for (const char* button : {"LoadQuestButton", "Quest_River", "EditButton"}) game->Tap(button);
    AwaitEditor();
    EXPECT_EQ(QuestModel::Describe(Quest()), built);
}

INSTANTIATE_TEST_SUITE_P(Pointers, WholeQuest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

}  // namespace
