/*
 * Plays short programs and checks what follows the end of a run: the stars, the message, the
 * stored result and a replay. The outcome returned by Play is compared with the windows on screen
 * and with what ResultsManager holds. Two further tests cover the wording of program errors and
 * the lookup between marker texts and ids.
 */
#include <filesystem>

#include "Boards.h"
#include "base/Files.h"
#include "engine/Time.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/program/CommandList.h"
#include "level/program/Translator.h"
#include "level/rules/WinConditions.h"
#include "shell/accounts/ResultsManager.h"
#include "support/LogWatch.h"

namespace {

// Looks the entry up anew on every call, so it can also be used after Restart. It reads the first
// result of module 1, so a win has to be stored before it is called.
const LevelResult& StoredResult() {
    return ResultsManager::instance()->udata.gameProgress.Module(1).levelResults.at(0);
}

TEST(Judge, GivesStarsByLinesAndTheBestResultIsKept) {
    // BEGIN and END add two lines to each program. The limits 5 and 7 then give 8 lines one star,
    // 7 lines two and 5 lines three; the last run has 6 lines and gets two, but the stored best
    // stays at three.
    const std::tuple<const char*, int, int> runs[] = {
        {"STEP 1; STEP 1; STEP 1; TURN_LEFT; TURN_LEFT; TURN_LEFT", 1, 1},
        {"STEP 1; STEP 1; STEP 1; TURN_LEFT; TURN_LEFT", 2, 2},
        {"STEP 1; STEP 1; STEP 1", 3, 3},
        {"STEP 1; STEP 1; STEP 1; TURN_LEFT", 2, 3},
    };
    BoardGame game;
    for (const auto& [program, stars, best] : runs) {
        game.Open(">..x", "stars: 5 7");
        const Outcome outcome = game.Play(program);
        EXPECT_EQ(outcome.stars, stars) << program;
        EXPECT_EQ(Text::Contains(outcome.message, "5 lines"), stars < 3) << outcome.message;
        EXPECT_EQ(StoredResult().starCount, best);
    }
    // From here on the result comes from what was saved. It belongs to the three-star run: 5
    // lines, and 8 markers because BEGIN and END are one each and every "STEP 1" is two.
    game.Restart();
    game.ChoosePlayer("Ada");
    EXPECT_EQ(StoredResult().levelName, "m01level02");
    EXPECT_EQ(StoredResult().markersLineCount, 5);
    EXPECT_EQ(StoredResult().markersCount, 8);
    EXPECT_EQ(StoredResult().solution, "Markers: Start   Move 1   Move 1   Move 1   Stop   ");
}

TEST(Judge, CountsRequiredBlocksThroughCalls) {
    const std::string loop = "REPEAT 1; TURN_LEFT; END_IF_REPEAT;";
    // No hill is under the hero, so this body is never entered, yet the loop counts towards "loops
    // 2". It does not count as a "repeat".
    const std::string never = "REPEAT_WHILE HERE OBJECT_HILL; TURN_LEFT; END_IF_REPEAT;";
    const std::string defineA = "DEFINE_FUNCTION FUNCTION_A;" + loop + "END_FUNCTION;";
    const std::string callA = "CALL_FUNCTION FUNCTION_A;";
    const std::string useX = "VARIABLE VARIABLE_X EQUALS 1; VARIABLE_X EQUALS VARIABLE_X PLUS 1;";
    // A loop in a function counts once per call and not at all without one, while two calls of
    // FUNCTION_A are still one function. In the last row the function calls itself, and its IF
    // still counts once. The lacking text gives the number required, not the number missing.
    const std::tuple<const char*, std::string, const char*> runs[] = {
        {"loops 2", loop + never, ""},
        {"loops 2, repeat 2", loop + never, "Repeat × 2"},
        {"loops 2, functions 1", defineA + callA + callA, ""},
        {"loops 1", defineA, "Loop × 1"},
        {"functions 2, variables 2", defineA + callA + callA + useX, "Variable × 2, Function × 2"},
        {"variables 1", useX, ""},
        {"if 1, else 1, else-if 1", "IF HERE OBJECT_HILL; JUMP; ELSE; TURN_LEFT; END_IF_REPEAT;", "Else if × 1"},
        {"if 2", "DEFINE_FUNCTION FUNCTION_A; IF HERE OBJECT_HILL;" + callA + "END_IF_REPEAT; END_FUNCTION;" + callA,
         "If × 2"},
    };
    BoardGame game;
    for (const auto& [required, blocks, lacking] : runs) {
        SCOPED_TRACE(required);
        game.Open(">x", Text::Format("stars: 30 30\nrequire: {0}", required));
        const Outcome outcome = game.Play("STEP 1;" + blocks);
        // A limit of 30 lines keeps the length of the program from costing a star, so a drop to
        // one star comes from the lacking blocks alone.
        EXPECT_EQ(outcome.stars, *lacking ? 1 : 3) << outcome.Describe();
        EXPECT_EQ(Scenes::Find<WinConditions>()->markersErrorInfo, lacking);
        EXPECT_TRUE(Text::Contains(outcome.message, lacking));
    }
}

TEST(Judge, ExplainsAMissedPositionByEditionAndModule) {
    const std::tuple<const char*, const char*, Outcome::Kind, const char*> runs[] = {
        {"pento", "m02level01", Outcome::Lost, "Vorrin has to stop at the flag."},
        {"casko", "m07level01", Outcome::Lost, "Vorrin has to stop at the end of the road."},
        {"casko", "m02level01", Outcome::Lost, ""},
        {"twistel", "m01level01", Outcome::Lost, "Vorrin has to get to the gate."},
    };
    for (const auto& [edition, level, kind, message] : runs) {
        BoardGame game(edition);
        // Two steps take the hero past F to the tile after it, so the run is lost in every edition
        // and just the message differs.
        game.Open(">F.", "stars: 5 7", level);
        EXPECT_EQ(game.Play("STEP 2"), (Outcome{kind, 0, message})) << edition << ' ' << level;
    }
}

TEST(Judge, TellsThePlayerWhenAWinCannotBeSaved) {
    BoardGame game;
    game.Open(">x");
    const std::string folder = game->engine.dataFolder;
    std::filesystem::remove_all(folder);
    // With a plain file at the folder's path nothing can be written below it, so saving fails
    // while the win itself still counts.
    Files::Write(folder, "a file where the folder was");
    ExpectLoggedError(folder);
    EXPECT_EQ(game.Play("STEP 1").stars, 3);
    EXPECT_TRUE(game->IsShown("ErrorBox"));
}

TEST(Translator, ReplaysAProgramWithItsLineCount) {
    BoardGame game;
    game.Open(">.x", "stars: 3 4");
    const Outcome first = game.Play("STEP 1; STEP 1");
    // Four lines against limits of 3 and 4 give two stars. A replay that lost the line count would
    // therefore differ from the first outcome.
    ASSERT_EQ(first.stars, 2);
    game->Tap("WinWindow/Buttons/ReplayProgram");
    game.FinishLoading();
    EXPECT_EQ(LevelRun::Await(game), first);
}

TEST(Translator, WordsErrorsInTheCurrentLanguage) {
    BoardGame game;
    game.Open(">x");
    EXPECT_EQ(game.Play("STEP").message, "Something is wrong in line 2. This block needs another one next to it.");

    Localization::SetLanguage("Polish");
    game.Open(">x");
    // 0 MINUS 1 leaves -1 in the variable, so the error arises only once the loop is reached in
    // the run. The expected text is looked up after the switch to Polish.
    const Outcome whileRunning =
        game.Play("VARIABLE VARIABLE_X EQUALS 1; VARIABLE_X EQUALS 0 MINUS 1; REPEAT VARIABLE_X; JUMP; END_IF_REPEAT");
    EXPECT_EQ(whileRunning.message, Localization::Translate("CommandList/LoopWithMinusError"));
}

TEST(ProgramRecord, GoesBetweenTextsAndIds) {
    BoardGame game;
    game.Open(">x");
    // Two neighbouring ids share the text "Move", and the way back from the text gives the lower
    // one. An unknown id yields nullopt, whereas an unknown text throws.
    const int step = ProgramFromNames(*Translator::instance()->blocksManager, {"STEP"})[0][0];
    EXPECT_EQ(CommandList::getMarkerIdByString("Move"), step);
    EXPECT_EQ(CommandList::getMarkerStringById(step + 1), "Move");
    EXPECT_EQ(CommandList::getMarkerStringById(1000), std::nullopt);
    EXPECT_THROW(CommandList::getMarkerIdByString("Fly"), std::out_of_range);
}

}  // namespace
