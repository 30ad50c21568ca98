/*
 * Works the quest editor's panels by taps and drags, then checks what the widgets show and what
 * the quest model holds. The EditorPanels tests start from the board that the fixture's
 * constructor opens, 12 by 8 cells with the hero at (0, 0). The EditorScene tests build a Teacher
 * of their own instead, to start without a quest or to choose screen and language. Tapping a
 * control that can't be used throws, so EXPECT_ANY_THROW around a tap or a Choose means that the
 * editor refuses the action.
 */
#include <gtest/gtest.h>

#include "Teacher.h"
#include "base/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/ScrollView.h"
#include "quest/samples/SampleQuests.h"

using namespace QuestModel;
using LumaroEditor::EditorMode;
using Rate = QuestRequirements::Rate;

namespace {

class EditorPanels : public testing::Test, public Teacher {
protected:
    EditorPanels() { Open(MakePlain()); }

    // Takes the bare class name, such as QuestMapTeleport, and adds the namespace to form the key
    // of the text. An error must also keep the quest from being played, so the play button has to
    // refuse the tap.
    void ExpectError(const std::string& className) {
        EXPECT_EQ(game->TextOf("StatusLine/Message"), Localization::Raw("Vexo/Editor/Errors/QuestModel." + className));
        EXPECT_ANY_THROW(game->Tap("PlayQuestButton"));
    }
};

TEST_F(EditorPanels, EveryClassAndSlotIsOfferedAndHasItsTexts) {
    const auto entries = Editor().GetEntries();
    for (ElementClass type : GetElementClasses()) {
        for (SlotValue slot : SlotValue::AllOf(type)) {
            // A count of exactly 1 catches a kind that is listed twice as well as one that is left
            // out.
            EXPECT_EQ(std::ranges::count(entries, QuestMapObjectType(type, slot), &UIQuestMapItem::Kind), 1);
            // Class QuestMapTeleport with slot A gives TeleportA, the form in which Choose and the
            // widget paths name an entry.
            const std::string name = Text::Replace(GetClassName(type), "QuestMap", "") + slot.GetName();
            EXPECT_TRUE(Localization::Find("Vexo/Editor/Elements/" + name)) << name;
            // Terrain kinds are let off the error text. The others need one per class, under the
            // key that ExpectError reads.
            EXPECT_TRUE(name.starts_with("Terrain") ||
                        Localization::Find("Vexo/Editor/Errors/" + GetFullClassName(type)))
                << name;
        }
    }
}

TEST_F(EditorPanels, TheCatalogueFollowsWhatStillFits) {
    EXPECT_ANY_THROW(Choose("CharacterA")) << "there is no water";
    Place("TerrainWaterPrimary", {{4, 4}});
    // This takes the one water cell, so the second character has nowhere to go and its entry is
    // refused.
    Place("CharacterA", {{4, 4}});
    EXPECT_ANY_THROW(Choose("CharacterB"));

    // Choose and Tap stand here instead of Place, whose closing PutAway would hide whether the
    // editor leaves placement by itself. One teleport alone is an error; the second completes the
    // pair, and the panel moves on to TeleportB.
    Choose("TeleportA");
    Tap({1, 1});
    ExpectError("QuestMapTeleport");
    EXPECT_TRUE(game->IsShown("TeleportA/HasError"));
    Tap({2, 2});
    EXPECT_TRUE(Editor().ValidQuest);
    EXPECT_TRUE(game->IsShown("Content/TeleportB"));
    EXPECT_EQ(Mode(), EditorMode::Normal);
}

TEST_F(EditorPanels, VariantsUnfoldByTheirOwnButtonOneGroupAtATime) {
    // The first tap takes the entry and must not unfold its variants, even after half a second.
    // The second tap puts it back.
    game->Tap("Content/ObstacleA");
    game->Run(0.5f);
    EXPECT_FALSE(game->IsShown("ChildsElementsView"));
    game->Tap("Content/ObstacleA");
    EXPECT_EQ(Mode(), EditorMode::Normal);

    // An unfolded group hides its own unfold button, so the button's return shows that opening
    // TeleportA has closed ObstacleA.
    Unfold("ObstacleA");
    EXPECT_FALSE(game->IsShown("ObstacleA/ChildsElementsViewButton"));
    Unfold("TeleportA");
    EXPECT_TRUE(game->IsShown("ObstacleA/ChildsElementsViewButton"));
    EXPECT_TRUE(game->IsShown("ChildsElementsView/TeleportC"));

    // The button is tapped directly because Unfold would wait out the half second. The tap on the
    // board falls within that wait and must call the unfolding off.
    game->Tap("ObstacleA/ChildsElementsViewButton");
    Tap({1, 1});
    game->Run(0.5f);
    EXPECT_FALSE(game->IsShown("ChildsElementsView")) << "the teacher went on before they were shown";
}

TEST_F(EditorPanels, TheArrowsStepThroughTheBlockRows) {
    game->Tap("RequirementsButton");
    // The first step lands at the start of the rows, which is why going back is refused.
    game->Tap("StepThrough/NextButton");
    EXPECT_ANY_THROW(game->Tap("StepThrough/PreviousButton"));
    game->Tap("DifferentVariables/PlusButton");
    EXPECT_EQ(game->TextOf("RequirementContent/CountText"), "1 x");

    // Seven more steps reach the last row, so a further one is refused. One step back shows the
    // row before it.
    for (int step = 0; step < 7; ++step) game->Tap("StepThrough/NextButton");
    EXPECT_ANY_THROW(game->Tap("StepThrough/NextButton"));
    game->Tap("StepThrough/PreviousButton");
    EXPECT_TRUE(game->IsShown("RequirementContent/SolutionBlock/SolutionElseIfCondition"));
}

TEST_F(EditorPanels, AMoveThatStrandsTheHeroIsReportedAtOnce) {
    Place("TerrainWaterPrimary", {{4, 4}});
    Place("BridgeA", {{4, 4}});
    Drag({0, 0}, {4, 4});
    // The bridge is picked up by its part at (3, 4), next to the hero, who stands on it at (4, 4).
    // He is left over water until the last drag takes him back to land.
    Drag({3, 4}, {6, 1});
    ExpectError("QuestMapCharacter");
    Drag({4, 4}, {0, 0});
    EXPECT_TRUE(Editor().ValidQuest);
}

TEST_F(EditorPanels, TheFirstStarCountsTheMapAndTheBackpack) {
    // The count reads as required over available. The first checkpoints raise both numbers, giving
    // 3/3; once the goal has been lowered to 2, a fourth raises the total alone, giving 2/4.
    Place("CheckpointX", {{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(game->TextOf("RequiredCheckpointX/Count"), "3/3");
    game->Tap("RequiredCheckpointX");
    game->Tap("RequiredCheckpointX/MinusButton");
    Place("CheckpointX", {{4, 1}});
    EXPECT_EQ(game->TextOf("RequiredCheckpointX/Count"), "2/4");

    // Eight is as many as the backpack takes. Packed pickables count towards the goal though none
    // lies on the map, and with no drop zone they make the quest invalid. Unpacking them removes
    // both the goal and the error.
    for (int i = 0; i < 8; ++i) game->Tap("PackedPickableA/PlusButton");
    EXPECT_ANY_THROW(game->Tap("PackedPickableA/PlusButton"));
    EXPECT_EQ(game->TextOf("RequiredPickableA/Count"), "8/8");
    ExpectError("QuestMapDropZone");
    for (int i = 0; i < 8; ++i) game->Tap("PackedPickableA/MinusButton");
    EXPECT_FALSE(game->IsShown("RequiredPickableA"));
    EXPECT_TRUE(Editor().ValidQuest);
}

TEST_F(EditorPanels, TheStarsWindowKeepsWithinTheLimits) {
    QuestRequirements& requirements = Quest().GetRequirements();
    game->Tap("RequirementsButton");
    // Two is as many as this row takes, so the third tap is refused.
    for (int i = 0; i < 2; ++i) game->Tap("DifferentVariables/PlusButton");
    EXPECT_ANY_THROW(game->Tap("DifferentVariables/PlusButton"));
    EXPECT_TRUE(requirements.HasRequirements(Rate::TwoStars, true));
    for (int i = 0; i < 2; ++i) game->Tap("DifferentVariables/MinusButton");
    game->Tap("DifferentVariables/LockUnlock");
    EXPECT_FALSE(game->IsShown("DifferentVariables/PlusButton"));
    EXPECT_FALSE(game->IsShown("RequirementsButton/Tick"));

    // Minus is refused right after the switch, since the limit starts at its lowest value. The
    // tick, absent so far, comes with this limit.
    game->Tap("LinesOfCodeToggle");
    EXPECT_ANY_THROW(game->Tap("Lines/Controls/MinusButton"));
    // The second argument is a point on the screen, not a distance, as in Teacher::Drag. Pulled
    // that far, the slider stops at 50.
    game->Drag(MiddleOf("RequirementSlider"), {1000, 0});
    EXPECT_EQ(requirements.FindOneRequirementByType<QuestRequirementSolutionLength>(Rate::ThreeStars)
                  ->GetMaxNumberOfCodeLines(),
              50);
    EXPECT_TRUE(game->IsShown("RequirementsButton/Tick"));
    game->Tap("LinesOfCodeToggle");
    EXPECT_TRUE(requirements.GetRequirements(Rate::ThreeStars).empty());
}

TEST_F(EditorPanels, TheStarsWindowBringsWhatAnotherDeviceAsksForWithinItsLimits) {
    const QuestPtr quest = MakePlain();
    QuestRequirements& requirements = quest->GetRequirements();
    // The first element is spelled as a pair to give the list its type, which the second, in bare
    // braces, then takes. AsStored lets a count of 200 through, far above the 2 that the window
    // allows.
    for (const auto& [type, count] :
         {std::pair(SolutionBlockType::DifferentVariables, 200), {SolutionBlockType(9), 3}}) {
        requirements.AddRequirement(
            Rate::TwoStars, std::make_shared<QuestRequirementSolutionUsedBlocks>(*quest, type, count, AsStored{}));
    }
    requirements.AddRequirement(Rate::ThreeStars,
                                std::make_shared<QuestRequirementSolutionLength>(*quest, 200, AsStored{}));
    const QuestMapObjectType unknownKind(ElementClass::Checkpoint, SlotValue::Stored(ElementClass::Checkpoint, 6));
    requirements.Add<QuestRequirementObjectCompletion>(Rate::OneStar, *quest, unknownKind, 2);
    Open(quest);
    game->Tap("RequirementsButton");
    EXPECT_EQ(game->TextOf("DifferentVariables/CountText"), "200 x");
    EXPECT_EQ(game->TextOf("Lines/NumberOfLines"), "50");
    // A stored count above the limit is shown as it is until it is changed. It then falls straight
    // to the limit, from 200 to 2 and not to 199.
    game->Tap("DifferentVariables/MinusButton");
    EXPECT_EQ(game->TextOf("DifferentVariables/CountText"), "2 x");
    // The requirements are read anew through the editor, to prove that changing one row left the
    // block of type 9 and the goal for slot 6 alone.
    const auto kept =
        Quest().GetRequirements().FindRequirementsByType<QuestRequirementSolutionUsedBlocks>(Rate::TwoStars);
    EXPECT_TRUE(std::ranges::any_of(kept, [](const auto& blocks) {
        return int(blocks->GetBlockType()) == 9 && blocks->GetNumberOfRequiredBlocks() == 3;
    })) << "kept as it came";
    EXPECT_TRUE(Quest().GetRequirements().FindObjectCompletionRequirement(Rate::OneStar, unknownKind));
}

TEST_F(EditorPanels, ManyGoalsScrollUnderTheMouse) {
    float x = 0;
    for (const char* goal :
         {"CheckpointX", "CheckpointPath", "CheckpointRoad", "CollectibleA", "CollectibleB", "PickableA"}) {
        // x is raised before use, so the six goals go to columns 1 to 6.
        Place(goal, {{++x, 1}});
    }
    // The pointer rests on the arrow without a press. After two seconds the list has scrolled and
    // the arrow is gone, so the last goal can be tapped.
    game->MoveTo(MiddleOf("PanelButtonRight/Face"));
    game->Run(2);
    EXPECT_FALSE(game->IsShown("PanelButtonRight/Face"));
    game->Tap("RequiredPickableA");
    game->Tap("RequiredPickableA/MinusButton");
    EXPECT_EQ(game->TextOf("RequiredPickableA/Count"), "0/1");
}

TEST(EditorScene, MakesNewQuestsAndAsksBeforeLeaving) {
    Teacher teacher;
    VexoGame& game = teacher.game;
    teacher.Open();
    EXPECT_EQ(teacher.Describe({6, 4}), "Character 6,4");

    game->Tap("NewQuestButton");
    // A size without an environment is not enough to confirm. Continue returns to the old quest,
    // as the obstacle in column 11 shows: a board of 10 columns has no such cell.
    game->Tap("GridSizeButton_10x8");
    EXPECT_ANY_THROW(game->Tap("ConfirmSelectionButton"));
    game->Tap("ContinueButton");
    teacher.Place("ObstacleA", {{11, 7}});
    EXPECT_EQ(teacher.Describe({11, 7}), "Obstacle 11,7");

    game->Tap("NewQuestButton");
    // The size isn't tapped a second time, yet the hero stands at (5, 4), half of 10 by 8, so the
    // window has kept the earlier choice.
    game->Tap("EnvironmentButton_savanna");
    game->Tap("ConfirmSelectionButton");
    teacher.AwaitEditor();
    EXPECT_EQ(teacher.Describe({5, 4}), "Character 5,4");
    EXPECT_EQ(teacher.Quest().GetQuestEnvironmentId(), 1);

    // Answering no must leave the editor open, or the second tap on the exit button would fail.
    game->Tap("ExitButton");
    game->Tap("NoButton");
    game->Tap("ExitButton");
    game->Tap("YesButton");
    game->WaitForScene("MainMenu");
}

TEST(EditorScene, EveryModeAndPanelFitsInEveryLanguage) {
    for (const char* language : {"English", "Polish", "Arabic (U.A.E.)"}) {
        for (Vector2Int screen : {Vector2Int(1024, 768), {1920, 1080}}) {
            Teacher teacher({.screenSize = screen, .language = language});
            VexoGame& game = teacher.game;
            const auto look = [&](const char* name) {
                game->Screenshot(Text::Format("editor-{0}-{1}-{2}", Localization::CodeOf(), screen.x, name));
                // Comparing with an empty list, rather than asking whether the list is empty,
                // makes a failure print the faults themselves.
                EXPECT_EQ(game->LayoutFaults(), std::vector<std::string>()) << language << ' ' << name;
            };
            teacher.Open(MakePlain(14, 10));
            look("empty");
            teacher.Draw("TerrainWaterPrimary", {4, 0}, {4, 9});
            teacher.Draw("TerrainHillPrimary", {11, 8}, {13, 8});
            teacher.Draw("ConveyorA", {6, 6}, {9, 6});
            teacher.Draw("TrackA", {11, 0}, {12, 4});
            teacher.Place("BridgeA", {{4, 2}});
            teacher.Place("ActivatorA", {{6, 4}});
            teacher.Place("CheckpointX", {{1, 3}, {8, 2}});
            teacher.Place("CollectibleA", {{12, 8}});
            teacher.Place("ObstacleB", {{2, 7}, {7, 8}});
            game->Tap("PackedBridgeA/PlusButton");
            teacher.Unfold("CharacterA");
            look("variants");
            // A single teleport lacks its partner, which brings up the error. Delete mode stays on
            // after the picture, so the tap on (1, 8) removes the teleport again.
            teacher.Place("TeleportA", {{1, 8}});
            game->Tap("DeleteButton");
            look("error");
            teacher.Tap({1, 8});
            teacher.Choose("TrackA");
            teacher.Tap({7, 0});
            look("finishing");
            teacher.PutAway();
            // The activator at (6, 4) is linked to the conveyor through its far end at (9, 6).
            // Linking is closed before the next tap, which is meant to select the conveyor and
            // open its menu.
            teacher.Command({6, 4}, "ActivatorsButton");
            teacher.Tap({9, 6});
            look("linking");
            game->Tap("CloseSelectionMode");
            teacher.Tap({7, 6});
            game->Tap("RequiredCheckpointX");
            look("menu");
            game->Tap("RightPanelToggle");
            look("wide");

            game->Tap("RequirementsButton");
            for (const char* control : {"AnyLoops/PlusButton", "RepeatWhileLoop/LockUnlock", "LinesOfCodeToggle"})
                game->Tap(control);
            for (int step = 0; step < 3; ++step) game->Tap("StepThrough/NextButton");
            look("stars");
            game->Tap("CloseButton");
            game->Tap("TutorialButton");
            look("help");
            for (int number = 1; number <= 18; ++number) {
                for (const char* part : {"Heading/Icons", "Description"}) {
                    const std::string path = Text::Format("Section{0}/{1}", number, part);
                    // A brace left in a text means that a placeholder was not filled in for this
                    // language.
                    EXPECT_EQ(game->TextOf(path).find('{'), std::string::npos) << language << ' ' << path;
                }
            }
            game->ScrollTo("Section13");
            look("help-levers");
            game->Tap("CloseButton");
            game->Tap("NewQuestButton");
            game->Tap("GridSizeButton_12x8");
            look("new");
            game->Tap("ContinueButton");
            game->Tap("ExitButton");
            look("leaving");
        }
    }
}

}  // namespace
