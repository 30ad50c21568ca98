/*
 * Drives the block editor through real gestures in a running game and checks how blocks join,
 * compile, run, persist and look. `BlockTable` opens the editor and lays, moves and deletes
 * blocks; the tests then read the result from the scene's blocks, from `DragController`,
 * `Translator` and `BlockEditorController`, or from the screen. The `BlockEditor` tests run twice,
 * with mouse and with touch, while the others go through languages, editions or levels. A level
 * must be open before a table is made, because blocks and catalogue come from the loaded scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Text.h"
#include "capture/blocks/BlockEditorController.h"
#include "capture/blocks/DragController.h"
#include "capture/blocks/EditorBlockFactory.h"
#include "capture/blocks/ErrorPopups.h"
#include "capture/blocks/TransitionController.h"
#include "engine/draw/Screen.h"
#include "language/catalogue/BlocksManager.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/blocks/BlockLocalize.h"
#include "level/file/LevelDefinition.h"
#include "level/orders/Commander.h"
#include "level/program/Translator.h"
#include "playing/BlockTable.h"
#include "playing/RunningGame.h"
#include "quest/model/Quest.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"
#include "support/LogWatch.h"

namespace {

using Rows = std::vector<std::string>;

// Hands back the game it was given, so that a table can be built from it within one initialiser,
// after the level has been opened.
RunningGame& InFirstLevel(RunningGame& game) {
    game.AddPlayer();
    game.SkipTutorials();
    game.OpenLevel("m01level01");
    return game;
}

MarkerProgram Ids(const Rows& rows) {
    // Takes the catalogue of the open level's edition, so it can be called only after a level has
    // been opened.
    return ProgramFromNames(*Translator::instance()->blocksManager, rows);
}

int StarsOfTheRun(GameDriver& game) {
    // The stars are read only once the win window is there; before that, the run may not have
    // ended.
    game.WaitFor("WinWindow");
    return ResultsManager::instance()->GetStarCountForLevel("m01level01");
}

/// The blocks beside which an error's badge is shown.
std::vector<Ref<Block3D>> FlaggedBlocks(const BlockTable& table) {
    // A badge is matched to its block by place alone: the block's error spot, turned into screen
    // coordinates, must lie within one pixel of it. A block with two badges on that spot would be
    // listed twice, so comparing with a list of one block also rules out a doubled badge.
    std::vector<Ref<Block3D>> flagged;
    for (const ErrorPopup* popup : Scenes::FindAll<ErrorPopup>()) {
        for (Block3D* block : Scenes::FindAll<Block3D>()) {
            const Vector2 spot = table.ToScreen(block->ErrorCanvas->transform.Position());
            if (glm::distance(spot, Vector2(popup->transform.Position())) < 1) flagged.emplace_back(block);
        }
    }
    return flagged;
}

// Checks the rules that the editor's graph must keep after any gesture. A link is known at both of
// its ends, and a slot is active exactly when its side can take a block and has none. A failed
// check returns from this function only, so the caller has to look for it.
void ExpectSoundLinks() {
    const auto& roots = DragController::instance()->Roots;
    for (Block3D* block : Scenes::FindAll<Block3D>()) {
        ASSERT_TRUE(!block->BotConnection || block->BotConnection->TopConnection == block);
        ASSERT_TRUE(!block->TopConnection || block->TopConnection->BotConnection == block);
        ASSERT_TRUE(!block->RightConnection || block->RightConnection->LeftConnection == block);
        ASSERT_TRUE(!block->LeftConnection || block->LeftConnection->RightConnection == block);
        ASSERT_EQ(block->DownSlot->object.IsActive(), block->CanJoinBot && !block->BotConnection);
        ASSERT_EQ(block->RightSlot->object.IsActive(), block->CanJoinRight && !block->RightConnection);
        const auto holders =
            bool(block->TopConnection) + bool(block->LeftConnection) + std::count(roots.begin(), roots.end(), block);
        // Exactly one holder for each block: the one above, the one to the left, or the list of
        // roots. A stack's head counts 0 + 0 + 1. A result of 0 is a block that nothing leads to,
        // and 2 is a block still listed as a root after it was joined, or listed twice.
        ASSERT_EQ(holders, 1);
    }
}

/// With the mouse and with fingers.
class BlockEditor : public testing::TestWithParam<bool> {
protected:
    // Runs after the members are made, so the level and the table are opened with the default
    // pointer, and the choice holds for the test's own gestures.
    BlockEditor() { game->usesTouch = GetParam(); }

    // Must stand before `table`, whose initialiser already uses the game.
    RunningGame game;
    BlockTable table{*InFirstLevel(game)};
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, BlockEditor, testing::Bool(), [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

TEST_P(BlockEditor, ANewPlayerIsLedThroughTheFirstProgramToThreeStars) {
    EXPECT_TRUE(game->IsShown("Steps/Open"));
    // The help button never does nothing: over its own first tip, it puts the tip away.
    game->Tap("BlueprintWindow/Buttons/HelpButton");
    EXPECT_FALSE(game->IsShown("Steps/Open"));
    game->Tap("BlueprintWindow/Buttons/HelpButton");
    EXPECT_TRUE(game->IsShown("Steps/Open"));
    // An empty table has nothing to run.
    EXPECT_FALSE(table.CanRun());
    table.Build({"BEGIN", "STEP 2", "END"});
    EXPECT_TRUE(game->IsShown("Steps/Join"));
    table.Run();
    EXPECT_EQ(StarsOfTheRun(*game), 3);

    // The same player comes back after a restart, with the first level already won, and must find
    // neither the tips nor the old blocks.
    game.Restart();
    game.ChoosePlayer("Ada");
    game.OpenLevel("m01level01");
    BlockTable again(*game);
    // The subtree counts the object itself, so 1 means that no tip hangs under it.
    EXPECT_EQ(game->Find("Tutorial/Steps").Subtree().size(), 1u);
    EXPECT_TRUE(Scenes::FindAll<Block3D>().empty());
}

TEST_P(BlockEditor, FunctionsLoopsAndVariablesRunAndTheirErrorsSitOnTheirRows) {
    for (int notch = 0; notch < 3; ++notch) game->Wheel({500, 400}, {0, -1});
    game->Run(1);
    // The newer function calls the older one, which the compiler must meet first.
    table.Build({"DEFINE_FUNCTION FUNCTION_A", "STEP 1", "END_FUNCTION"}, {3, 1});
    // Calls the function laid just before. The program below calls this one in turn, so a single
    // run goes through both.
    table.Build({"DEFINE_FUNCTION FUNCTION_B", "CALL_FUNCTION FUNCTION_A", "END_FUNCTION"}, {3, -3});
    const auto rows = table.Build(
        {"BEGIN", "VARIABLE VARIABLE_X EQUALS 2", "REPEAT 1", "REPEAT VARIABLE_Y", "IF IN_FRONT OBJECT_HILL", "JUMP",
         "ELSE", "CALL_FUNCTION FUNCTION_B", "END_IF_REPEAT", "END_IF_REPEAT", "END_IF_REPEAT", "END"},
        {-7, 7});
    EXPECT_FALSE(table.CanRun());
    // Row 3 is "REPEAT VARIABLE_Y", and nothing in the program gives that variable a value. The
    // other rows, with their nested loops and the call, must carry no badge.
    EXPECT_EQ(FlaggedBlocks(table), std::vector{rows[3]});
    game->Tap("Errors/ErrorPopup");
    EXPECT_FALSE(game->TextOf("Bubble").empty());
    game->Screenshot("block-editor-error");

    // Without its variable the loop has no count at all, so the badge stays on the same row, now
    // for another reason.
    table.Delete(*rows[3]->RightConnection);
    EXPECT_EQ(FlaggedBlocks(table), std::vector{rows[3]});
    // VARIABLE_X was set to 2 in row 1, so with it the loop has a valid count and the last error
    // goes.
    table.Pull(BlockKind::VARIABLE_X, table.Near(*rows[3]->RightSlot));
    EXPECT_TRUE(FlaggedBlocks(table).empty());
    table.Run();
    EXPECT_GE(StarsOfTheRun(*game), 1);
}

TEST(BlockEditorErrors, ASyntaxErrorSitsOnTheRowOfTheFaultyBlockInEveryLanguage) {
    RunningGame game;
    BlockTable table{*InFirstLevel(game)};
    // A loop without its end is told at its first row, a row cut short at itself.
    const std::pair<Rows, int> cases[] = {
        {{"BEGIN", "REPEAT 2", "JUMP", "END"}, 1},
        {{"BEGIN", "JUMP", "VARIABLE VARIABLE_X", "TURN_LEFT", "END"}, 2},
    };
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const auto& [rows, faulty] : cases) {
            SCOPED_TRACE(language + " " + testing::PrintToString(rows));
            const auto firsts = table.Build(rows);
            // The number in each case is an index from 0, and each row's first block stands for
            // the row.
            EXPECT_EQ(FlaggedBlocks(table), std::vector{firsts[size_t(faulty)]});
            game->Tap("Errors/ErrorPopup");
            EXPECT_EQ(game->TextOf("Bubble"), Text::Replace(Localization::Translate("CommandList/ErrorInLine2"),
                                                            "{lineNumber}", std::to_string(faulty + 1)));
            game->Screenshot("block-editor-syntax-" + Localization::CodeOf());
            // Deleting the head takes the whole stack along, so the next case starts from an empty
            // table.
            table.Delete(*firsts.front());
        }
    }
}

TEST_P(BlockEditor, TheRunThatIsAboutToStartKeepsTheCameraAwayAndCanBeCalledOff) {
    table.Build({"BEGIN", "STEP 2", "END"});
    // Tapped directly and not through `table.Run`, because the test needs the moment between the
    // tap and the start of the run.
    game->Tap("BlueprintWindow/Buttons/RunButton");
    game->WaitFor("ButtonBlueprint");
    EXPECT_FALSE(game->IsShown("ButtonPhoto"));

    // Making a table opens the editor again, and this is what calls the run off.
    const BlockTable reopened(*game);
    game->Tap("BlueprintWindow/Buttons/BackButton");
    // Leaves two seconds in which a run that was only delayed would show itself.
    game->Run(2);
    EXPECT_FALSE(Commander::Find()->isRunning);
    EXPECT_TRUE(game->IsShown("ButtonPhoto"));
}

TEST_P(BlockEditor, OnlyOneStartStackCanRun) {
    const auto rows = table.Build({"BEGIN", "STEP 1", "END"});
    // A loose block that starts no stack does not keep the program from running.
    table.Pull(BlockKind::JUMP, {3, -2});
    EXPECT_TRUE(table.CanRun());
    // Without a single program nothing is compiled, so the bubbles of the last compilation stay.
    const Tracked listener;
    int compilations = 0;
    // Added after the first stack is complete, so the count covers only the changes below. The
    // listener is declared first and so outlives its use here.
    BlockEditorController::instance()->CompilationSuccess.Add(listener, [&] { ++compilations; });
    const Block3D& second = table.Pull(BlockKind::BEGIN, {-3, -1});
    EXPECT_FALSE(table.CanRun());
    EXPECT_EQ(compilations, 0);
    table.Delete(second);
    EXPECT_TRUE(table.CanRun());
    // Taking the second start away leaves one program again, and this compiles it once.
    EXPECT_EQ(compilations, 1);
    table.Delete(*rows[0]);
    EXPECT_FALSE(table.CanRun());
    EXPECT_EQ(compilations, 1);
    // The stack of three rows went with its head; the loose JUMP is what remains.
    EXPECT_EQ(Scenes::FindAll<Block3D>().size(), 1u);
}

TEST_P(BlockEditor, ABlockHangsOnlyWhereItFitsAndNeverOnItsOwnTail) {
    const auto rows = table.Build({"JUMP", "JUMP", "JUMP", "JUMP", "JUMP", "STEP VARIABLE_X"});
    const Block3D& variable = *rows.back()->RightConnection;
    // The tail's free slot belongs to the stack that starts with this very block. Joining them
    // would close a ring in which no block is a root.
    EXPECT_FALSE(rows.front()->ValidateDrop(*rows.back()->DownSlot));
    // Nothing may stand to the right of a variable that serves as a step count, so the block has
    // to stay loose.
    EXPECT_FALSE(table.Pull(BlockKind::IN_FRONT, table.Near(*variable.RightSlot)).LeftConnection);
    // Asks only that the variable is not what holds it, since the block may still find a proper
    // place near by.
    EXPECT_NE(table.Pull(BlockKind::END, table.Near(*variable.DownSlot)).TopConnection, &variable);
}

// A block that lands a few pixels off where it would hang must hang there, or lie plainly apart: one that looks joined
// but is loose is left behind when its stack is moved, and nothing tells why. Where the place is taken, as under a
// function that has its end already, it can only lie apart.
TEST_P(BlockEditor, ABlockDroppedJustOffItsPlaceEitherHangsOrLiesPlainlyApart) {
    constexpr float kPlainGap = 10;
    for (const Rows& stack : {Rows{"DEFINE_FUNCTION FUNCTION_A"}, Rows{"DEFINE_FUNCTION FUNCTION_A", "END_FUNCTION"}}) {
        SCOPED_TRACE(testing::PrintToString(stack));
        const Ref<Block3D> function = table.Build(stack, {-3, 3}).front();
        // Taken before a step is dropped, so the step is never measured against itself.
        const std::vector<Block3D*> others = function->Group();
        Rect row = ScreenBody(table, *function);
        // Grows to cover the whole stack, which gives the sweep below its right edge.
        for (const Block3D* other : others) row = row.Union(ScreenBody(table, *other));
        const Vector2 hang = table.ToScreen(function->BotSnap->transform.Position());
        // Screen pixels to one world unit. The offsets are chosen in pixels and divided by this,
        // and y changes its sign because it runs the other way on the screen. With 50 pixels to a
        // unit, 10 pixels to the right would be 0.2 units.
        const float unit = (table.ToScreen({1, 0}) - table.ToScreen({0, 0})).x;
        // Drops a step every 12 pixels, from 10 pixels left of the proper place to 10 beyond the
        // stack's right edge, each time a little above, level and a little below.
        for (float x = hang.x - 10; x < row.max.x + 10; x += 12) {
            for (const float dy : {-5.0f, 0.0f, 5.0f}) {
                const Vector2 world =
                    Vector2(function->BotSnap->transform.Position()) + Vector2(x - hang.x, -dy) / unit;
                Block3D& step = table.Pull(BlockKind::STEP, world);
                // Gives the block time to settle before its place is measured.
                game->Run(0.5f);
                float gap = Sizing::kUnlimited;
                for (const Block3D* other : others)
                    gap = std::min(gap, GapBetween(ScreenBody(table, step), ScreenBody(table, *other)));
                // Either outcome will do, but nothing between them: hanging under the function, or
                // at least 10 pixels from the nearest block of the stack.
                EXPECT_TRUE(step.TopConnection == function.Get() || gap >= kPlainGap)
                    << "dropped at " << x - hang.x << ", " << dy << ": " << gap << " px from the stack";
                // Each drop must find the table as it was, or this step would fill the place that
                // the next one aims at.
                table.Delete(step);
            }
        }
        // Only the finished function leaves a step no place beneath its head, so only this case is
        // pictured.
        if (stack.size() == 2) {
            table.Pull(BlockKind::STEP, function->BotSnap->transform.Position());
            for (const std::string& language : Localization::Languages()) {
                Localization::SetLanguage(language);
                game->Screenshot("block-editor-loose-" + Localization::CodeOf());
            }
            // The language outlasts the loop, so it is set back before the sweep goes on.
            Localization::SetLanguage(Localization::kFallbackLanguage);
        }
        table.Delete(*function);
    }
}

// A whole stack that lands across another, with its head hanging nowhere, lies plainly apart from it too, whichever of
// its blocks came down on the other.
TEST_P(BlockEditor, AStackDroppedAcrossAnotherLiesPlainlyApart) {
    constexpr float kPlainGap = 10;
    const std::vector<Block3D*> fixed = table.Build({"BEGIN", "STEP 1", "JUMP", "END"}, {-5, 4}).front()->Group();
    const Ref<Block3D> head = table.Build({"TURN_LEFT", "TURN_LEFT", "TURN_LEFT"}, {1, 1}).front();
    // The stack returns here after each drop, so every move starts from the same place, and a
    // stack that had been joined is pulled off again.
    const Vector2 home = head->transform.Position();
    const Vector2 corner = fixed.front()->transform.Position();
    int loose = 0;
    // Ten steps across and seven up make 70 drops around the head of the fixed stack.
    for (float dx = -1.2f; dx <= 2.5f; dx += 0.4f) {
        for (float dy = -3.5f; dy <= 1.5f; dy += 0.8f) {
            table.Move(*head, corner + Vector2(dx, dy));
            game->Run(0.5f);
            // A head that found a place touches the other stack rightly, so only loose landings
            // are measured.
            if (!head->TopConnection && !head->LeftConnection) {
                ++loose;
                float gap = Sizing::kUnlimited;
                // Compares every pair of blocks, because the head may lie clear while a lower
                // block of its stack does not.
                for (const Block3D* moved : head->Group()) {
                    for (const Block3D* other : fixed)
                        gap = std::min(gap, GapBetween(ScreenBody(table, *moved), ScreenBody(table, *other)));
                }
                EXPECT_GE(gap, kPlainGap) << "dropped at " << dx << ", " << dy;
            }
            table.Move(*head, home);
            game->Run(0.5f);
        }
    }
    // Keeps the test from passing with nothing measured: if nearly every drop were joined, the
    // check of the gap would hardly run.
    EXPECT_GT(loose, 20);
}

// After a run that went wrong, another try shows each stack where the child left it, clear of the board's picture.
TEST(BlockEditorRetry, BringsTheStacksBackWhereTheyWereLeftInEveryLanguage) {
    RunningGame game;
    game.AddPlayer("Ada", 9);
    game.SkipTutorials();
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        // Each language has to start without the stacks of the one before, since exactly two are
        // expected below.
        game.OpenLevelAfresh("m10level01");
        BlockTable table(*game);
        const FunctionCalledTwice laid = BuildFunctionCalledTwice(table, {"STEP MINUS VARIABLE_X"}, {-6, 5}, {-6, 0});
        const std::vector<Vector2> left = {laid.function->transform.Position(), laid.program->transform.Position()};
        const BlockTable again = TryAgainAfterALoss(game, table);
        std::vector<Vector2> found;
        for (Block3D* block : Scenes::FindAll<Block3D>()) {
            // Only the head of each stack is compared; the blocks that hang on it have one above
            // or to the left.
            if (!block->TopConnection && !block->LeftConnection) found.emplace_back(block->transform.Position());
        }
        // Sorts from the highest to the lowest, which is the order of `left`: the function laid at
        // height 5, then the program at 0.
        std::ranges::sort(found, {}, [](Vector2 place) { return -place.y; });
        // Must stop here on any other count, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(found.size(), 2u) << language;
        for (size_t i = 0; i < found.size(); ++i) EXPECT_LT(glm::distance(found[i], left[i]), 0.05f) << language;

        const Rect preview = game->Find("BlueprintWindow/Frame").transform.WorldRect();
        const Rect screen{{0, 0}, Vector2(game->engine.screenSize)};
        for (Block3D* block : Scenes::FindAll<Block3D>()) {
            const Rect body = ScreenBody(again, *block);
            // Both corners inside the screen mean that the whole block can be seen.
            EXPECT_TRUE(screen.Contains(body.min) && screen.Contains(body.max)) << NameOf(block->Kind());
            EXPECT_GT(GapBetween(body, preview), 0) << NameOf(block->Kind()) << " under the board's picture";
        }
        game->Screenshot("block-editor-retry-" + Localization::CodeOf());
    }
}

TEST_P(BlockEditor, TheBlocksWaitForAnotherTryAtTheSameLevelOnly) {
    const Rows program{"BEGIN", "STEP 1", "END"};
    // This function lacks its end row, and must come back with the program all the same.
    table.Build({"DEFINE_FUNCTION FUNCTION_A", "JUMP"}, {3, -1});
    table.Build(program);
    game.OpenLevel("m01level01");
    const BlockTable retry(*game);
    // The program holds the start stack alone. The function is asked for apart from it, by the
    // last part of its block's name.
    EXPECT_EQ(Translator::instance()->Program, Ids(program));
    EXPECT_TRUE(Translator::instance()->isFunctionDefined("A"));

    game.OpenLevel("m01level02");
    // Another level begins with an empty table, so there is nothing to run or to find.
    EXPECT_FALSE(BlockTable(*game).CanRun());
    EXPECT_TRUE(Scenes::FindAll<Block3D>().empty());
}

TEST_P(BlockEditor, OpeningAQuestSkipsAnUnknownIdButDoesNotForgetIt) {
    MarkerProgram stored = Ids({"BEGIN", "STEP 2", "END"});
    // Puts a row with an id that the catalogue lacks right after BEGIN, so known rows stand on
    // both sides of the gap.
    stored.insert(stored.begin() + 1, {999});
    const auto quest = LoadingSceneManager::currentQuest = std::make_shared<QuestModel::Quest>(6, 8, 0);
    quest->SetCodeBlocks(stored);
    game.OpenLevel("m01level01");

    BlockTable reopened(*game);
    // The rows around the gap join up into a program that can run.
    EXPECT_TRUE(reopened.CanRun());
    EXPECT_TRUE(WasLogged("No block has the stored id 999"));
    // Opening alone must not write the table back, or the unknown row would be lost without any
    // edit by the player.
    EXPECT_EQ(quest->GetCodeBlocks(), stored);

    reopened.Pull(BlockKind::JUMP, {3, -2});
    // The first edit does store the table, and now the unknown row is gone. The loose JUMP is not
    // stored, as it belongs to no start stack.
    EXPECT_EQ(quest->GetCodeBlocks(), Ids({"BEGIN", "STEP 2", "END"}));
}

TEST_P(BlockEditor, TheTableFollowsTwoFingersOrTheOtherButtonAndKeys) {
    const Camera& camera = *DragController::instance()->CastingCamera;
    // The spot on the screen where the world's origin lies; following it shows how far the table
    // has moved.
    const Vector2 start = table.ToScreen({});
    const float size = camera.orthographicSize;
    if (GetParam()) {
        // Both fingers go 50 to the right and 30 along the other axis, 100 pixels apart all the
        // while, so the table should follow without much zoom. The bound of 12 pixels is wider
        // than the mouse's.
        for (int finger : {0, 1}) game->Press({400 + 100 * finger, 300}, finger);
        for (int finger : {0, 1}) game->MoveTo({450 + 100 * finger, 330}, finger);
        EXPECT_LT(glm::distance(table.ToScreen({}), start + Vector2(50, 30)), 12);
        // The second finger moves on alone, and the distance grows from 100 to 200 pixels, which
        // zooms in.
        game->MoveTo({650, 330}, 1);
    } else {
        game->Press({400, 300}, 0, PointerButton::Secondary);
        // This first move only gets the drag going. The table then follows from here: 470 - 420
        // gives the 50 pixels expected below, and not the 70 since the press.
        game->MoveTo({420, 300});
        game->MoveTo({470, 330});
        game->Release({470, 330}, 0, PointerButton::Secondary);
        EXPECT_LT(glm::distance(table.ToScreen({}), start + Vector2(50, 30)), 1);
        game->PressKey(Key::Plus);
    }
    game->Run(1);
    // A smaller orthographic size shows less of the world, so both ways of zooming in must lower
    // it.
    EXPECT_LT(camera.orthographicSize, size - 0.5f);
}

TEST_P(BlockEditor, AStormOfGesturesKeepsEveryLinkTwoSided) {
    // Fixed seeds, one for each pointer, make a failing storm repeat itself gesture by gesture.
    Random random(GetParam() ? 11 : 12);
    const auto anywhere = [&] {
        // Reaches 5% of the screen's size beyond each edge, so some drags end outside.
        return Screen::Size() * Vector2(random.Float(-0.05f, 1.05f), random.Float(-0.05f, 1.05f));
    };
    for (int gesture = 0; gesture < 250; ++gesture) {
        // The back button is missing while the picture is still moving; half a second lets that go
        // on before the next gesture is chosen.
        if (!game->IsShown("BlueprintWindow/Buttons/BackButton")) game->Run(0.5f);
        if (!game->IsShown("BlueprintWindow")) game->Tap("ButtonBlueprint");
        // Looked up anew for each gesture, because the one before may have made or destroyed
        // blocks.
        const auto blocks = Scenes::FindAll<Block3D>();
        const auto slots = Scenes::FindAll<BlockSlot>();
        const auto items = Scenes::FindAll<DragIntoScreen>();
        // One target in ten is the delete zone. Of the rest, 80% lie near a free slot, which is
        // 72% of all, so that joins are common; the remaining 18% fall anywhere. Without a free
        // slot, that last kind takes the share of the second.
        const Vector2 to = random.Chance(0.1f)                     ? game->PointOf(game->Find("DeleteZone"))
                           : !slots.empty() && random.Chance(0.8f) ? table.ToScreen(table.Near(*random.Pick(slots)))
                                                                   : anywhere();
        if (random.Chance(0.05f)) {
            game->Wheel(anywhere(), {0, random.Pick(std::array{-1, 1})});
        } else if (random.Chance(0.04f)) {
            game->Tap("BlueprintWindow/Buttons/BackButton");
        } else if (!items.empty()) {
            game->Drag(game->PointOf(random.Pick(items)->object), to, random.Int(2, 4));
        } else if (!blocks.empty() && random.Chance(0.6f)) {
            game->Drag(table.ToScreen(random.Pick(blocks)->transform.Position()), to, random.Int(1, 4));
        } else {
            game->Tap(*random.Pick(game->Find("Tabs").Children()));
        }
        // Stops the storm at the first broken link and tells which gesture broke it. Without this
        // wrapper, the failure would end only the helper.
        ASSERT_NO_FATAL_FAILURE(ExpectSoundLinks()) << gesture;
    }
    const auto blocks = Scenes::FindAll<Block3D>(Search::All);
    // Some blocks must be joined at the end, or the rules on links would have held over loose
    // blocks only.
    EXPECT_GT(std::ranges::count_if(blocks,
                                    [](const Block3D* block) { return block->TopConnection || block->LeftConnection; }),
              3);
}

TEST(BlockEditorLook, ThePaletteHoldsTheEditionsBlocksAndFitsInEveryLanguage) {
    const struct {
        RunningGame::Options options;
        size_t tabs;
    } cases[] = {{{"pento", {1920, 1080}, "English"}, 7},
                 {{"pento", {1024, 768}, "Arabic (U.A.E.)"}, 7},
                 {{"casko", {1024, 768}, "Polish"}, 7},
                 {{"twistel", {1024, 768}, "English"}, 4}};
    for (const auto& [options, tabs] : cases) {
        RunningGame game(options);
        BlockTable table(*InFirstLevel(game));
        const std::string picture = "block-editor-" + options.edition + "-" + options.language;
        game->Screenshot(picture);
        table.Build({"BEGIN", "REPEAT 2", "STEP 1", "END_IF_REPEAT"}, {-1.5f, 0.5f});
        const auto toggles = game->Find("Tabs").FindAllInChildren<ui::Toggle>();
        EXPECT_EQ(toggles.size(), tabs);
        std::set<BlockKind> offered, printed;
        // The items are gathered tab by tab, each after a tap that opens it, and the sets fold
        // together a block that is met twice.
        for (const ui::Toggle* tab : toggles) {
            game->Tap(tab->object);
            for (const DragIntoScreen* item : Scenes::FindAll<DragIntoScreen>())
                offered.insert(item->blockLocalize->block);
            game->Screenshot(picture + "-" + tab->object.name);
            // The comparison with an empty list prints the faults themselves when there are some.
            EXPECT_EQ(game->LayoutFaults(), Rows());
        }
        for (const BlocksDictionary& set : Translator::instance()->blocksManager->blocksDictionaries) {
            for (const auto& tile : set.blocks) printed.insert(tile.block);
        }
        // NONE marks a tile that stands for no block, so the palette cannot offer it.
        printed.erase(BlockKind::NONE);
        // Fails in both directions: for a printed tile that the palette lacks, and for a palette
        // block that has no tile.
        EXPECT_EQ(offered, printed) << picture;
    }
}

/// Lays every level's reference solution as a stored program is laid, which joins each block only where it fits.
TEST(BlockEditorLook, EverySolutionSnapsTogetherAsItsRowsAndCompiles) {
    // These two kinds are what a stack starts with, so counting their rows gives the number of
    // stacks to expect. The row must not be empty.
    const auto isStackHead = [](const std::vector<BlockKind>& row) {
        return row.front() == BlockKind::BEGIN || row.front() == BlockKind::DEFINE_FUNCTION;
    };
    for (const char* edition : {"pento", "casko", "twistel"}) {
        RunningGame game(RunningGame::Options{.edition = edition});
        // Made for what it does, which is to open the editor; the blocks are laid through the
        // controller.
        const BlockTable editor(*InFirstLevel(game));
        const BlocksManager& catalogue = *Translator::instance()->blocksManager;
        BlockEditorController& controller = *BlockEditorController::instance();
        auto& roots = DragController::instance()->Roots;
        for (const std::string& level : LevelDefinition::List(edition)) {
            for (const Ref<Block3D>& root : roots) {
                if (root) root->object.DestroyNow();
            }
            // The references left in the list point at destroyed blocks, so they go before the
            // next solution is laid.
            roots.clear();
            const MarkerProgram solution = Ids(LevelDefinition::Load(edition, level).solution);
            controller.ReconstructCodeBlocks(solution);
            game->Run(1);
            // Brings the compiled state up to date with the blocks just laid, for the check of
            // `CanExecute` below.
            controller.RefreshCode();

            std::vector<std::vector<BlockKind>> wanted, laid;
            for (const MarkerRow& row : solution) {
                auto& kinds = wanted.emplace_back();
                // Each id was made from a name in this same catalogue, so its kind is sure to be
                // found.
                for (int id : row) kinds.push_back(*catalogue.KindOf(id));
            }
            // The stacks lie from left to right, in the order of the stored rows.
            std::vector<Block3D*> stacks;
            for (const Ref<Block3D>& root : roots) stacks.push_back(root.Get());
            std::ranges::sort(stacks, {}, [](const Block3D* root) { return root->transform.Position().x; });
            for (Block3D* root : stacks) {
                // Reads the rows back from the joins between the blocks. One that did not fit
                // where it was stored would turn up in another row or as a root of its own.
                for (const auto& row : BlockEditorController::ConstructCodeTree(*root)) {
                    auto& kinds = laid.emplace_back();
                    for (const Block3D* block : row) kinds.push_back(block->Kind());
                }
            }
            EXPECT_EQ(laid, wanted) << edition << ' ' << level;
            // A program with two functions must give three stacks. One more would mean that a
            // block was left loose.
            EXPECT_EQ(std::ssize(stacks), std::ranges::count_if(wanted, isStackHead)) << edition << ' ' << level;
            EXPECT_TRUE(controller.CanExecute()) << edition << ' ' << level;
        }
    }
}

TEST(BlockEditorLook, ThePictureOfTheBoardShrinksIntoTheCornerAndGrowsBack) {
    RunningGame game;
    InFirstLevel(game);
    TransitionController& transition = *Scenes::FindAll<TransitionController>().front();
    // Compares anchors and offsets exactly, so it holds only once the frame has arrived, and not
    // while it is still near.
    const auto frameLiesAt = [&](const Ref<SceneObject>& target) {
        const Transform& frame = transition.Frame->transform;
        return frame.anchorMin == target->transform.anchorMin && frame.anchorMax == target->transform.anchorMax &&
               frame.Offsets() == target->transform.Offsets();
    };
    const float half = transition.animationTime / 2;
    // Kept from before the editor opens, so that the same camera can be asked again afterwards.
    const Ref<Camera> boardCamera = Camera::Main();

    game->Tap("ButtonBlueprint");
    game->Run(half);
    // Halfway, the frame has left the one place and not yet reached the other, and the still
    // picture of the board is visible.
    EXPECT_FALSE(frameLiesAt(transition.FrameTarget) || frameLiesAt(transition.FullscreenTarget));
    EXPECT_GT(transition.Screenshot->color.a, 0);
    // A tenth of a second beyond the second half makes sure that the last frame of the animation
    // has run.
    game->Run(half + 0.1f);
    EXPECT_TRUE(frameLiesAt(transition.FrameTarget));
    EXPECT_EQ(transition.Screenshot->color.a, 0);
    EXPECT_FALSE(game->IsShown("ButtonBlueprint"));
    // The board is not drawn by its camera while the editor is open.
    EXPECT_FALSE(boardCamera->IsEnabled());
    // The miniature shows the board, not an empty picture.
    const Bitmap& miniature = *transition.Miniature->sprite.GetBitmap();
    std::set<std::uint32_t> colours;
    // Every fourth pixel in both directions, a sixteenth of the picture, is enough to tell it from
    // an empty one.
    for (int y = 0; y < miniature.height; y += 4) {
        for (int x = 0; x < miniature.width; x += 4) {
            const Color pixel = miniature.At(x, y);
            // Packs the three channels into one number, eight bits each, so that the set can count
            // them: pure red becomes 255 * 65536.
            colours.insert(std::uint32_t(pixel.r * 255) << 16 | std::uint32_t(pixel.g * 255) << 8 |
                           std::uint32_t(pixel.b * 255));
        }
    }
    // A picture of one plain colour would give 1.
    EXPECT_GT(colours.size(), 50u);

    // Leaving halfway through the way back, and entering again, ends in the editor all the same.
    game->Tap("BlueprintWindow/Buttons/BackButton");
    game->Run(half);
    EXPECT_FALSE(game->IsShown("BlueprintWindow/Buttons/BackButton"));
    // Called directly, since the back button is hidden at this point and the way back has not
    // ended.
    transition.EnterBlueprintMode();
    game->Run(transition.animationTime + 0.1f);
    EXPECT_TRUE(frameLiesAt(transition.FrameTarget));
    EXPECT_TRUE(game->IsShown("BlueprintWindow/Buttons/BackButton"));
    game->Tap("BlueprintWindow/Buttons/BackButton");
    game->Run(transition.animationTime + 0.1f);
    EXPECT_TRUE(frameLiesAt(transition.FullscreenTarget));
    EXPECT_TRUE(game->IsShown("ButtonBlueprint"));
    EXPECT_FALSE(game->IsShown("BlueprintWindow"));
    // With the frame at full size again, the board's own camera has to take over.
    EXPECT_TRUE(boardCamera->IsEnabled());
}
