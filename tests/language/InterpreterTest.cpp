/*
 * Runs compiled programs and compares the orders they give, joined into one string, with what is
 * expected. ExpectRuns does the work for most tests: it defines function A, parses the body, then
 * runs it with scripted answers and compares the errors too. Function A stands in front of the
 * program even when it is empty, so the error keys here start further down than the rows of the
 * body.
 */
#include <gtest/gtest.h>

#include "Language.h"

using namespace BlocksGrammarTranslator;

namespace {

// In answers, y or n replies to one question, which is a pair of orders such as HERE HILL. The
// order of the fields matters, as the cases are filled by position and leave out the last ones.
struct Case {
    Rows body;
    std::string orders;
    std::string answers;
    Rows functionA;
    ErrorList errors;
};

/// Runs each case twice, so that a restart must undo all that the first run did.
void ExpectRuns(const std::vector<Case>& cases) {
    Language language;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.body));
        // Defined anew for every case, also when it is empty, so that no case runs with the
        // function of the one before.
        language.Define("A", c.functionA);
        // A body that does not parse ends the whole function, so the cases after it are not run.
        ASSERT_TRUE(language.ParseBody(c.body)) << testing::PrintToString(language.ErrorMessage);
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(language.Run(c.answers), c.orders);
            // Compared in both runs: errors that outlived the restart would be listed twice in the
            // second.
            EXPECT_EQ(language.ErrorMessage, c.errors);
            language.Restart();
        }
    }
}

// The space at the end is needed, because the first value is appended directly.
const std::string kDeclareX = "VARIABLE VARIABLE_X EQUALS ";
const std::string kCallA = "CALL_FUNCTION FUNCTION_A";

TEST(Interpreter, Actions) {
    // The sign of a STEP picks the direction and its size the number of orders, so STEP 0 gives
    // none. STEP HERE gets through the compiler and fails when it runs. Its key is 3 because the
    // two rows of A and BEGIN come first, while the message counts BEGIN as row 1 and says 2.
    ExpectRuns({
        {{}, ""},
        {{"TURN_LEFT", "TURN_RIGHT", "JUMP", "PICK_UP", "ACTIVATE", "DRAW"}, "TURN_LEFT TURN_RIGHT JUMP PICK USE DRAW"},
        {{"SWITCH_TO_RED_BEAVER", "SWITCH_TO_YELLOW_BEAVER", "SWITCH_TO_BLUE_BEAVER", "SWITCH_TO_VORRIN"},
         "BEAVER_1 BEAVER_2 BEAVER_3 VORRIN"},
        {{"STEP 2", "STEP 0", "STEP MINUS 2", "STEP 1"}, "FORWARD FORWARD BACKWARD BACKWARD FORWARD"},
        {{"NONE JUMP BLANK", "BLANK", "STEP 1 NONE"}, "JUMP FORWARD"},
        {{"STEP HERE", "JUMP"}, "ERROR", "", {}, {{3, "Misplaced 2\n"}}},
    });
}

TEST(Interpreter, EveryDirectionAndObject) {
    const std::pair<std::string, std::string> directions[] = {
        {"IN_FRONT", "FRONT"}, {"BEHIND", "BACK"}, {"ON_THE_LEFT", "LEFT"}, {"ON_THE_RIGHT", "RIGHT"}, {"HERE", "HERE"},
    };
    const std::pair<std::string, std::string> objects[] = {
        {"EMPTY_SQUARE", "IS_EMPTY"},
        {"OBJECT_OBSTACLE", "IS_OBSTACLE"},
        {"OBJECT_HILL", "HILL"},
        {"OBJECT_PICKABLE", "IS_PICKABLE"},
        {"OBJECT_ACTIONABLE", "IS_ACTIONABLE"},
        {"OBJECT_MARK_CROSS", "ENVELOPE_A"},
        {"OBJECT_MARK_SQUARE", "ENVELOPE_B"},
    };
    // Five directions with seven objects make 35 questions of four cases each. With one PLACE per
    // direction that is 145 cases.
    std::vector<Case> cases;
    for (const auto& [direction, where] : directions) {
        cases.push_back({{"PLACE " + direction}, "LEAVE " + where});
        for (const auto& [object, what] : objects) {
            const std::string test = direction + ' ' + object;
            const std::string ask = where + ' ' + what + ' ';
            // Both branches ask the same question, so the answers alone choose: y takes the first,
            // ny the second and nn the ELSE.
            const Rows choice = {"IF " + test, "JUMP", "ELSE_IF " + test, "DRAW", "ELSE", "PICK_UP", "END_IF_REPEAT"};
            cases.push_back({choice, ask + "JUMP", "y"});
            cases.push_back({choice, ask + ask + "DRAW", "ny"});
            cases.push_back({choice, ask + ask + "PICK", "nn"});
            // The condition is asked again after every turn, so yn gives one JUMP before the loop
            // is left.
            cases.push_back(
                {{"REPEAT_WHILE " + test, "JUMP", "END_IF_REPEAT", "DRAW"}, ask + "JUMP " + ask + "DRAW", "yn"});
        }
    }
    ExpectRuns(cases);
}

TEST(Interpreter, Variables) {
    // Sums wrap around in 32 bits: twice 2147483647 is -2, so two steps back. With X at 12 and Y
    // at 10, 1 + 10 - 12 is -1. The count of a REPEAT is read once on entry, so setting X from 2
    // to 5 inside the loop still gives two turns. A negative count from a variable shows only when
    // it runs, here at key 5.
    ExpectRuns({
        {{kDeclareX + "1", "REPEAT 3", "STEP VARIABLE_X", "JUMP", "VARIABLE_X EQUALS VARIABLE_X PLUS 1",
          "END_IF_REPEAT"},
         "FORWARD JUMP FORWARD FORWARD JUMP FORWARD FORWARD FORWARD JUMP"},
        {{kDeclareX + "MINUS 1", "STEP VARIABLE_X", "STEP 1", "STEP MINUS VARIABLE_X"}, "BACKWARD FORWARD FORWARD"},
        {{kDeclareX + "12", "VARIABLE VARIABLE_Y EQUALS VARIABLE_X MINUS 2", "STEP 1 PLUS VARIABLE_Y MINUS VARIABLE_X"},
         "BACKWARD"},
        {{kDeclareX + "2", "REPEAT VARIABLE_X", "VARIABLE_X EQUALS 5", "JUMP", "END_IF_REPEAT"}, "JUMP JUMP"},
        {{"STEP 2147483647 PLUS 2147483647"}, "BACKWARD BACKWARD"},
        {{kDeclareX + "2", "VARIABLE_X EQUALS MINUS 5", "REPEAT VARIABLE_X", "END_IF_REPEAT"},
         "ERROR",
         "",
         {},
         {{5, "LoopWithMinus"}}},
    });
}

// A is defined in front of every program, in two rows when it is empty.
TEST(Interpreter, AFaultWhileRunningEndsTheRunOnItsRow) {
    // No order follows the ERROR, so the last JUMP is missing. An undeclared variable within a sum
    // or behind a MINUS passes the compiler in a STEP and is found only now. In the second case
    // the key 2 is the STEP inside A, behind its opening and DRAW.
    ExpectRuns({
        {{"JUMP", "STEP MINUS VARIABLE_X", "JUMP"}, "JUMP ERROR", "", {}, {{4, "NotDefined x"}}},
        {{"JUMP", kCallA, "JUMP"}, "JUMP DRAW ERROR", "", {"DRAW", "STEP 1 PLUS VARIABLE_Y"}, {{2, "NotDefined y"}}},
        {{"REPEAT 2", "STEP HERE", "END_IF_REPEAT"}, "ERROR", "", {}, {{4, "Misplaced 3\n"}}},
    });
}

TEST(Interpreter, TheSmallestIntegerIsALongWayBack) {
    Language language;
    // 2147483647 plus 1 wraps to -2147483648, and negating that wraps to the same number, so STEP
    // MINUS still goes backwards.
    ASSERT_TRUE(language.ParseBody({kDeclareX + "2147483647 PLUS 1", "STEP MINUS VARIABLE_X"}));
    // Only three orders are taken, as the full way would be over two billion of them.
    EXPECT_EQ(language.Run("", 3), "BACKWARD BACKWARD BACKWARD");
}

TEST(Interpreter, Loops) {
    // BREAK leaves only the innermost loop, so two turns around a broken inner loop give two
    // JUMPs. A loop that gives no order is not at once an endless one: 9000 silent turns must
    // pass, and the STEP of 9000 - 8999 shows that they all ran. REPEAT FOREVER without an order
    // is stopped instead, also when its body calls an empty function.
    ExpectRuns({
        {{"REPEAT 0", "JUMP", "END_IF_REPEAT", "DRAW"}, "DRAW"},
        {{"REPEAT 2", "REPEAT 2", "JUMP", "END_IF_REPEAT", "DRAW", "END_IF_REPEAT"}, "JUMP JUMP DRAW JUMP JUMP DRAW"},
        {{"REPEAT FOREVER", "IF HERE OBJECT_HILL", "BREAK", "END_IF_REPEAT", "JUMP", "END_IF_REPEAT", "DRAW"},
         "HERE HILL JUMP HERE HILL DRAW",
         "ny"},
        {{"REPEAT 2", "REPEAT_WHILE HERE OBJECT_HILL", "BREAK", "BREAK", "END_IF_REPEAT", "JUMP", "END_IF_REPEAT"},
         "HERE HILL JUMP HERE HILL JUMP"},
        {{"REPEAT 2", "REPEAT 3", "JUMP", "BREAK", "END_IF_REPEAT", "END_IF_REPEAT"}, "JUMP JUMP"},
        {{kDeclareX + "0", "REPEAT 9000", "VARIABLE_X EQUALS VARIABLE_X PLUS 1", "END_IF_REPEAT",
          "STEP VARIABLE_X MINUS 8999"},
         "FORWARD"},
        {{"JUMP", "REPEAT FOREVER", "END_IF_REPEAT"}, "JUMP ERROR", "", {}, {{4, "EndlessLoop"}}},
        {{"REPEAT FOREVER", kCallA, "END_IF_REPEAT"}, "ERROR", "", {}, {{4, "EndlessLoop"}}},
    });
}

TEST(Interpreter, Functions) {
    // Loop counters must belong to a call. The answers yynnn go two calls deep, and each level
    // still makes its own two turns, four JUMPs in all, although the inner calls use the same
    // REPEAT row.
    const Rows climb = {"IF HERE OBJECT_HILL", "REPEAT 2", kCallA, "JUMP", "END_IF_REPEAT", "END_IF_REPEAT"};
    const Rows twoCalls = {"IF HERE OBJECT_HILL", kCallA, "ELSE", kCallA, "END_IF_REPEAT"};
    // Calls that have returned do not count as recursion, so seven in a row are fine.
    // BREAK_FUNCTION leaves from inside a loop and skips PICK_UP. A has variables of its own: its
    // X of 5 leaves that of the caller at 1, hence one FORWARD. A function that keeps calling
    // itself ends in an error on the calling row, after six JUMPs in the plain case and after
    // seven questions where the calls alternate between two rows.
    ExpectRuns({
        {{"REPEAT 7", kCallA, "END_IF_REPEAT"}, "DRAW DRAW DRAW DRAW DRAW DRAW DRAW", "", {"DRAW"}},
        {{kCallA, "DRAW"}, "JUMP DRAW", "", {"REPEAT 3", "JUMP", "BREAK_FUNCTION", "END_IF_REPEAT", "PICK_UP"}},
        {{kDeclareX + "1", kCallA, "STEP VARIABLE_X"}, "FORWARD", "", {"VARIABLE_X EQUALS 5"}},
        {{kCallA}, "HERE HILL HERE HILL HERE HILL JUMP HERE HILL JUMP JUMP HERE HILL JUMP", "yynnn", climb},
        {{kCallA}, "JUMP JUMP JUMP JUMP JUMP JUMP ERROR", "", {"JUMP", kCallA}, {{2, "RecursionError"}}},
        {{kCallA},
         "HERE HILL HERE HILL HERE HILL HERE HILL HERE HILL HERE HILL HERE HILL ERROR",
         "ynynyny",
         twoCalls,
         {{2, "RecursionError"}}},
    });
}

}  // namespace
