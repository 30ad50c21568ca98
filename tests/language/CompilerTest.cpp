/*
 * Follows marker rows through translation and compiling, and checks the text, the instructions and
 * the errors that come out. The first two tests drive MarkerTranslator and Compiler directly, the
 * later ones go through Language, which also stores functions and puts their rows in front of the
 * program. An error pairs a key, the row counted from 0 over all compiled rows, with a message
 * whose row number counts from 1 within its own program or function. Lists of errors are compared
 * exactly, so a surplus error fails a case just as a lacking one does.
 */
#include <gtest/gtest.h>

#include "Language.h"
#include "language/compiler/Compiler.h"

using namespace BlocksGrammarTranslator;

namespace {

TEST(MarkerTranslator, JoinsTheTextsOfARowByTheirTypes) {
    struct Case {
        MarkerRow row;
        const char* text;
        ErrorList errors;
    };
    // Neighbouring digits join into one number, so 1, 2, 2 reads "repeat 77 do", and the loop adds
    // its own "do" at the end of the row. A function puts what follows it in brackets. Move
    // without a parameter is an error when it stands alone but not inside Try, which has
    // ReverseParameter set. A faulty row still yields text: 5, 2, 3, 6 keeps "Move(7)" and reports
    // two errors.
    const Case cases[] = {
        {{1, 2, 2}, "repeat 77 do\n"},
        {{3, 3, 2}, "aa7\n"},
        {{3, 1, 2}, "aarepeat 7 do\n"},
        {{4, 3, 4}, "var avar\n"},
        {{1, 5, 2}, "repeat Move(7)  do\n"},
        {{5, 3, 2}, "Move(a7)\n"},
        {{5, 6}, "Move(Pick())\n"},
        {{7, 5}, "Try(Move())\n"},
        {{5}, "Move()\n", {{0, "Row 1:MissingBlockInFun."}}},
        {{6, 2}, "Pick(7)\n", {{0, "Row 1:CannotHasParameter."}}},
        {{5, 2, 3, 6}, "Move(7)\n", {{0, "Row 1:"}, {0, "Row 1:"}}},
    };
    const MessageTokens texts = TestTexts();
    MarkerTranslator translator(texts);
    translator.LoadConfiguration(R"({
        "1": {"Text": "repeat", "Type": "loop"}, "2": {"Text": "7", "Type": "digit"}, "3": {"Text": "a"},
        "4": {"Text": "var", "Type": "variable"}, "5": {"Text": "Move", "Type": "function", "Parameter": "true"},
        "6": {"Text": "Pick", "Type": "function", "Parameter": "false"},
        "7": {"Text": "Try", "Type": "function", "Parameter": "true", "ReverseParameter": "true"}})");
    for (const Case& c : cases) {
        EXPECT_EQ(translator.parseToCode({c.row}), c.text);
        // The translator is shared by the cases, so the errors of one row must be gone when the
        // next is parsed.
        EXPECT_EQ(translator.ErrorReporter.getErrors(), c.errors) << c.text;
    }
}

TEST(Compiler, LaysOutLoopsAndBranches) {
    using enum Instruction;
    using Line = std::tuple<Instruction, int, int>;
    // A parameter left at -1 is expected to be unused by that instruction.
    const auto line = [](Instruction order, int first = -1, int second = -1) { return Line{order, first, second}; };
    // Jump targets are indexes into the list itself. In the REPEAT 3 case CHECK leaves for 6, the
    // RESET behind the loop, and END goes back to 1, while BREAK jumps to 7 and so passes over the
    // RESET. STEP 2 is laid out as a loop of the same shape around MOVE. In the IF case a failed
    // COMPARE goes on to the next branch, at 5 and then at 10, and the END of every branch leads
    // to 12, the FINISH.
    const std::pair<Rows, std::vector<Line>> cases[] = {
        {{"BEGIN", "END"}, {line(FINISH)}},
        {{"BEGIN", "REPEAT 3", "BREAK", "END_IF_REPEAT", "END"},
         {line(CALC, 0, 0), line(REPEAT, BLOCKS_LOOP), line(DECREASE, 0), line(CHECK, 6), line(BREAK, 7), line(END, 1),
          line(RESET, 0, 0), line(FINISH)}},
        {{"BEGIN", "STEP 2", "END"},
         {line(CALC, 0, 4), line(REPEAT), line(DECREASE, 0), line(CHECK, 6), line(MOVE, 0), line(END, 1),
          line(RESET, 0, 0), line(FINISH)}},
        {{"BEGIN", "VARIABLE VARIABLE_X EQUALS 1", "STEP VARIABLE_X", "VARIABLE_Y EQUALS VARIABLE_X PLUS 2", "END"},
         {line(SET, 0, 'x'), line(REPEAT), line(DECREASE, 0), line(CHECK, 6), line(MOVE, -1, 1), line(END, 1),
          line(UPDATE, 'y', 3), line(FINISH)}},
        {{"BEGIN", "REPEAT_WHILE IN_FRONT OBJECT_OBSTACLE", "TURN_LEFT", "END_IF_REPEAT", "END"},
         {line(FRONT), line(IS_OBSTACLE), line(COMPARE, 5), line(TURN_LEFT), line(END, 0), line(FINISH)}},
        {{"BEGIN", "IF HERE OBJECT_HILL", "JUMP", "ELSE_IF BEHIND EMPTY_SQUARE", "DRAW", "ELSE", "PICK_UP",
          "END_IF_REPEAT", "END"},
         {line(HERE), line(HILL), line(COMPARE, 5), line(JUMP), line(END, 12), line(BACK), line(IS_EMPTY),
          line(COMPARE, 10), line(DRAW), line(END, 12), line(PICK), line(END, 12), line(FINISH)}},
    };
    const MessageTokens texts = TestTexts();
    MarkerTranslator translator(texts);
    translator.LoadConfiguration(Pento().getJSON());
    for (const auto& [rows, expected] : cases) {
        const auto program = Compiler(texts, {}).Compile(translator.translate(ProgramFromNames(Pento(), rows)));
        // The rest dereferences the program, so a failed compile has to stop the test here.
        ASSERT_TRUE(program) << rows[1];
        std::vector<Line> lines;
        for (const InstructionLine& l : program->lines) lines.push_back(line(*l.order, l.jumpLine, l.secondParameter));
        EXPECT_EQ(lines, expected) << rows[1];
    }
}

TEST(Compiler, TellsWhatIsWrongAndWhere) {
    // Key 1 goes with "Row 2:", and -1 marks a fault that has no row, as in an empty program.
    // Assigning to a variable does not declare it: after VARIABLE_X EQUALS 3 it is the STEP
    // VARIABLE_X at key 2 that fails. Faults of meaning may come in pairs from one row, as with an
    // undefined VARIABLE_Y in a second declaration of VARIABLE_X. A count that is negative by its
    // constants, such as 0 MINUS 1, is already refused when compiling.
    const std::pair<Rows, ErrorList> cases[] = {
        {{}, {{-1, "CannotFind StartBlock"}}},
        {{"JUMP", "END"}, {{0, "Row 1:CannotFind StartBlock"}}},
        {{"BEGIN", "JUMP"}, {{1, "Row 2:CannotFind StopBlock"}}},
        {{"BEGIN", "PLACE", "JUMP 2", "REPEAT 2", "END"},
         {{1, "Row 2:MissingBlockInFun."}, {2, "Row 3:CannotHasParameter."}, {3, "Row 4:"}}},
        // Each syntax error names the row of the block at fault: one out of place, one cut short, or an opening one
        // whose end is missing.
        {{"BEGIN", "REPEAT 0 TURN_LEFT", "END_IF_REPEAT", "END"}, {{1, "Row 2:CannotHasParameter."}}},
        // After the first fault only what is wrong within a row is certain: the count laid a row too low and the end of
        // the loop that was lost with it are not blamed.
        {{"BEGIN", "REPEAT", "DIGIT_0", "TURN_LEFT", "END_IF_REPEAT", "END"}, {{1, "Row 2:MissingBlockInFun."}}},
        {{"BEGIN", "IF", "JUMP", "END_IF_REPEAT", "END"}, {{1, "Row 2:MissingBlockInFun."}}},
        {{"BEGIN", "JUMP", "DIGIT_2", "END"}, {{2, "Row 3:"}}},
        {{"BEGIN", "TURN_LEFT", "END_IF_REPEAT", "END"}, {{2, "Row 3:"}}},
        {{"BEGIN", "JUMP", "BEGIN", "END"}, {{2, "Row 3:"}}},
        {{"BEGIN", "STEP 2", "END", "END"}, {{3, "Row 4:"}}},
        {{"BEGIN", "JUMP", "VARIABLE VARIABLE_X", "END"}, {{2, "Row 3:"}}},
        {{"BEGIN", "VARIABLE_X EQUALS", "JUMP", "END"}, {{1, "Row 2:"}}},
        {{"BEGIN", "REPEAT 2", "JUMP", "TURN_LEFT", "END"}, {{1, "Row 2:"}}},
        {{"BEGIN", "IF IN_FRONT OBJECT_HILL", "REPEAT 2", "JUMP", "END_IF_REPEAT", "END"}, {{1, "Row 2:"}}},
        {{"BEGIN", "REPEAT 2", "JUMP", "DIGIT_2", "END_IF_REPEAT", "END"}, {{3, "Row 4:"}}},
        {{"BEGIN", "STEP 2 IN_FRONT", "END"}, {{1, "Row 2:"}}},
        {{"BEGIN", "REPEAT FOREVER", "END_IF_REPEAT", "BREAK", "BREAK", "END"}, {{3, "BreakError BreakBlock"}}},
        {{"BEGIN", "REPEAT 2", "JUMP", "STEP VARIABLE_Y", "END_IF_REPEAT", "END"}, {{3, "NotDefined y\n"}}},
        {{"BEGIN", "JUMP", "REPEAT", "JUMP", "END_IF_REPEAT", "END"}, {{2, "Row 3:MissingBlockInFun."}}},
        {{"BEGIN", "JUMP", "IF HERE", "JUMP", "END_IF_REPEAT", "END"}, {{2, "Row 3:"}}},
        {{"BEGIN", "CALL_FUNCTION", "JUMP", "END"}, {{1, "Row 2:"}}},
        {{"BEGIN", "BREAK_FUNCTION", "END"}, {{1, "FunReturnError"}}},
        {{"BEGIN", "CALL_FUNCTION FUNCTION_B", "END"}, {{1, "UndefinedFunction B"}}},
        {{"BEGIN", "CALL_FUNCTION VARIABLE_X", "END"}, {{1, "IncorrectFuncionName"}}},
        {{"BEGIN", "JUMP", "PLACE 1", "END"}, {{2, "Misplaced 3\n"}}},
        {{"BEGIN", "STEP FOREVER", "END"}, {{1, "Misplaced 2\n"}}},
        {{"BEGIN", "STEP JUMP", "END"}, {{1, "Misplaced 2\n"}}},
        {{"BEGIN", "REPEAT 0 MINUS 1", "END_IF_REPEAT", "END"}, {{1, "LoopWithMinus"}}},
        {{"BEGIN", "VARIABLE_X EQUALS 3", "STEP VARIABLE_X", "END"}, {{2, "NotDefined x\n"}}},
        {{"BEGIN", "VARIABLE_Y EQUALS VARIABLE_X PLUS FUNCTION_A", "END"},
         {{1, "NotDefined x"}, {1, "IncorrectVarName"}}},
        {{"BEGIN", "VARIABLE VARIABLE_X EQUALS 1", "VARIABLE VARIABLE_X EQUALS VARIABLE_Y", "END"},
         {{2, "NotDefined y"}, {2, "AlreadyDefined x"}}},
        {{"BEGIN", "REPEAT 2", "JUMP", "STEP 2147483648 PLUS 9999999999", "END_IF_REPEAT", "END"}, {{3, "Row 4:"}}},
        {{"DEFINE_FUNCTION FUNCTION_A", "END_FUNCTION", "DEFINE_FUNCTION FUNCTION_A", "END_FUNCTION", "BEGIN", "END"},
         {{2, "Row 3:"}}},
    };
    Language language;
    for (const auto& [rows, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        // A program that compiles goes first, so that there are instructions which the failing one
        // has to replace. Otherwise the FINISH expected below could come from a Language that was
        // still empty.
        ASSERT_TRUE(language.ParseBody({"JUMP"}));
        EXPECT_EQ(language.ErrorMessage, ErrorList{});
        EXPECT_FALSE(language.ParseRows(rows));
        EXPECT_EQ(language.ErrorMessage, expected);
        // After a failed parse nothing of the former program may run: its JUMP must not be handed
        // out.
        EXPECT_EQ(language.NextOrder(), Orders::FINISH);
    }
}

TEST(Compiler, RefusesARowThatItCannotRead) {
    const int step = Pento().getIDListByName("STEP").front();
    Language language;
    // 179 is one past the last id that pento allows, and -1 lies below the first. The round
    // brackets in the last row matter: they make 100,000 copies of step, where braces would make a
    // row of two ids.
    for (const MarkerRow& row : {MarkerRow{step, 179}, MarkerRow{-1}, MarkerRow(100'000, step)}) {
        MarkerProgram program = ProgramFromNames(Pento(), {"BEGIN", "", "END_IF_REPEAT", "END"});
        // With its second row replaced, the program has an END_IF_REPEAT that closes nothing, yet
        // the unreadable row alone is blamed.
        program[1] = row;
        language.SetProgram(program);
        EXPECT_FALSE(language.Parse());
        EXPECT_EQ(language.ErrorMessage, (ErrorList{{1, "Row 2:"}}));
    }
}

TEST(Functions, CountOnceTowardsTheLinesWhenCalled) {
    Language language;
    language.Define("A", {"JUMP"});
    ASSERT_TRUE(language.ParseBody({"DRAW", "DRAW"}));
    // Two rows of body plus BEGIN and END make 4. A is defined but not called, so it adds nothing.
    EXPECT_EQ(language.NumberOfLine(), 4);
    ASSERT_TRUE(language.ParseBody({"CALL_FUNCTION FUNCTION_A", "CALL_FUNCTION FUNCTION_A"}));
    ASSERT_TRUE(language.Parse());
    // The 4 rows of the program and the 3 of A, which are its opening, JUMP and END_FUNCTION, make
    // 7. Neither the second call nor the second Parse may count A again.
    EXPECT_EQ(language.NumberOfLine(), 7);
}

TEST(Functions, KeepTheirPlaceUntilTheyAreRemoved) {
    Language language;
    language.Define("B", {"JUMP"});
    language.Define("A", {"CALL_FUNCTION FUNCTION_B"});
    // Defining B again replaces its rows but keeps it ahead of A. That order matters because A may
    // only call another function that is stored before it.
    language.Define("B", {"DRAW"});
    ASSERT_TRUE(language.ParseBody({"CALL_FUNCTION FUNCTION_A"}));
    EXPECT_EQ(language.Run(), "DRAW");

    language.removeFunction("B");
    EXPECT_FALSE(language.isFunctionDefined("B"));
    // Once removed, B comes back behind A, so the call in A, the second of its rows, no longer
    // finds it.
    language.Define("B", {"DRAW"});
    EXPECT_FALSE(language.Parse());
    EXPECT_EQ(language.ErrorMessage, (ErrorList{{1, "Row 2:"}}));

    EXPECT_FALSE(language.addFunction("D", {}));
    // The refusal belongs to no row, hence the key -1. Looking at the last entry leaves open
    // whether the errors of the parse before are still listed.
    EXPECT_EQ(language.ErrorMessage.back(), (CodeError{-1, "IncorrectFuncionName"}));
}

TEST(Functions, LeaveTheRowsThatAMessageNamesAsThePlayerSeesThem) {
    // The stored functions come first in the compiled rows; the keys count over them, the messages do not.
    const std::pair<Rows, ErrorList> cases[] = {
        {{"BEGIN", "JUMP", "STEP", "END"}, {{8, "Row 3:MissingBlockInFun."}}},
        {{"BEGIN", "JUMP", "PLACE 1", "END"}, {{8, "Misplaced 3\n"}}},
        {{"BEGIN", "JUMP", "REPEAT 2", "END"}, {{8, "Row 3:"}}},
    };
    Language language;
    language.Define("A", {"JUMP"});
    language.Define("B", {"DRAW"});
    for (const auto& [rows, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        EXPECT_FALSE(language.ParseRows(rows));
        EXPECT_EQ(language.ErrorMessage, expected);
    }

    // A fault within a function is counted from its own first row.
    language.Define("B", {"DRAW", "STEP"});
    EXPECT_FALSE(language.ParseBody({"CALL_FUNCTION FUNCTION_B"}));
    // The three rows of A come first, then the opening of B at key 3, DRAW at 4 and STEP at 5. The
    // message counts from the opening of B, which makes STEP row 3.
    EXPECT_EQ(language.ErrorMessage, (ErrorList{{5, "Row 3:MissingBlockInFun."}}));
}

TEST(Messages, FollowAChangeOfLanguage) {
    Language language;
    // A token that is already there cannot be added again, so a change of language has to clear
    // the old ones first.
    EXPECT_THROW(language.addCommandMessageToken("ErrorInLine2", "again"), std::invalid_argument);
    language.clearCommandMessageTokens();
    // The placeholder receives the row counted from 1: the open REPEAT has the key 1 and is shown
    // as 2.
    language.addCommandMessageToken("ErrorInLine2", "Wiersz {lineNumber}");
    EXPECT_FALSE(language.ParseBody({"REPEAT 2"}));
    EXPECT_EQ(language.ErrorMessage, (ErrorList{{1, "Wiersz 2"}}));
}

}  // namespace
