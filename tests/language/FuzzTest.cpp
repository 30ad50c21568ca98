/*
 * Feeds random programs to the compiler and runs what compiles, looking for a result that breaks
 * the contract: a compile succeeds exactly when it lists no error, and errors name rows that
 * exist. One test builds marker rows and goes through Language, the other builds text and calls
 * lexer, parser, compiler and interpreter itself. Both start from a fixed seed, so a failing round
 * comes back on the next run, and both count how many programs compiled so that the runs cannot
 * quietly become all failures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Language.h"
#include "base/Random.h"
#include "base/Text.h"
#include "language/compiler/Compiler.h"

using namespace BlocksGrammarTranslator;

namespace {

constexpr int kRounds = 3000;

/// Rows that nest properly, since rows drawn by pure chance would hardly ever compile.
void AddStatements(Rows& rows, Random& random, int depth) {
    // Several of these are meant to cause trouble while running: sums that pass the limits of a
    // 32-bit integer, and VARIABLE_Y, which none of the rows here declares.
    static const Rows kSimple = {
        "JUMP",
        "PLACE HERE",
        "STEP 2",
        "STEP VARIABLE_X",
        "STEP MINUS 2147483647 MINUS 1",
        "STEP VARIABLE_Y PLUS 1",
        "VARIABLE_X EQUALS 2147483647 PLUS 1",
        "VARIABLE_X EQUALS VARIABLE_X MINUS 2",
        "CALL_FUNCTION FUNCTION_A",
    };
    static const Rows kHeaders = {
        "REPEAT 3", "REPEAT FOREVER", "REPEAT VARIABLE_X", "REPEAT_WHILE HERE OBJECT_HILL", "IF BEHIND EMPTY_SQUARE",
    };
    for (int count = random.Int(1, 3); count > 0; --count) {
        // At depth 0 only simple rows are drawn, which is what ends the recursion.
        if (depth == 0 || random.Chance(0.6f)) {
            // The chances are nested: 90% simple rows, then 70% of the remaining tenth, so 7%
            // BREAK and 3% BREAK_FUNCTION. They are drawn without regard to where they stand, so
            // some are out of place.
            rows.push_back(random.Chance(0.9f)   ? random.Pick(kSimple)
                           : random.Chance(0.7f) ? "BREAK"
                                                 : "BREAK_FUNCTION");
            continue;
        }
        // The reference points into the static list and not into rows, so it stays valid while the
        // calls below make rows grow.
        const std::string& header = random.Pick(kHeaders);
        rows.push_back(header);
        AddStatements(rows, random, depth - 1);
        if (header.starts_with("IF")) {
            rows.push_back(random.Chance(0.5f) ? "ELSE" : "ELSE_IF HERE OBJECT_HILL");
            AddStatements(rows, random, depth - 1);
        }
        rows.push_back("END_IF_REPEAT");
    }
}

MarkerProgram RandomRows(Random& random, Rows opening, const std::string& closing) {
    AddStatements(opening, random, 2);
    opening.push_back(closing);
    MarkerProgram program = ProgramFromNames(Pento(), opening);
    // About seven programs in ten stay undamaged, the others get up to 12 stray tiles.
    for (int damage = random.Chance(0.7f) ? 0 : random.Int(1, 12); damage > 0; --damage) {
        MarkerRow& row = random.Pick(program);
        if (random.Chance(0.3f)) row.clear();
        // The ids drawn reach past both ends of the 0 to 178 that pento allows. Inserting at
        // size() appends, which is also what keeps a row that was just cleared valid here.
        row.insert(row.begin() + random.Int(0, static_cast<int>(row.size())), random.Int(-1, 180));
    }
    return program;
}

/// Every error of a compile or a run is shown on a row that the program has, from 0.
void ExpectOnRows(const ErrorList& errors, int rowCount) {
    for (const CodeError& error : errors) {
        EXPECT_TRUE(error.lineKey >= 0 && error.lineKey < rowCount) << error.lineKey << " of " << rowCount;
    }
}

// Works for Language and Interpreter alike. The errors must be the list that the runner itself
// writes to, since it is read again after each order.
template <class Runner>
void StepAWhile(Runner& runner, const ErrorList& errors, Random& random, int rowCount) {
    // The limit is needed because a program such as REPEAT FOREVER around a JUMP has no end.
    for (int step = 0; step < 100; ++step) {
        const Orders order = runner.NextOrder();
        EXPECT_FALSE(order == Orders::ERROR && errors.empty());
        if (order == Orders::ERROR) ExpectOnRows(errors, rowCount);
        if (order == Orders::FINISH || order == Orders::ERROR) return;
        runner.SetResponse(random.Chance(0.5f));
    }
}

TEST(Fuzz, MarkerRowsCompileAndRunOrGiveErrors) {
    Random random(1);
    // One Language serves all rounds, so something left over from an earlier program would show up
    // in a later one.
    Language language;
    int compiled = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Rows opening = {"DEFINE_FUNCTION FUNCTION_A", "VARIABLE VARIABLE_X EQUALS 2"};
        const MarkerProgram function = RandomRows(random, opening, "END_FUNCTION");
        const MarkerProgram program = RandomRows(random, {"BEGIN"}, "END");
        language.addFunction("A", function);
        language.SetProgram(program);
        const bool succeeded = language.Parse();
        ASSERT_EQ(succeeded, language.ErrorMessage.empty()) << "round " << round;
        // Keys count the rows of the function first and then those of the program, so the limit is
        // the sum of both.
        const int rowCount = static_cast<int>(function.size() + program.size());
        ExpectOnRows(language.ErrorMessage, rowCount);
        compiled += succeeded;
        StepAWhile(language, language.ErrorMessage, random, rowCount);
    }
    // Of 3000 rounds more than 300 and fewer than 2700 must compile, which keeps both outcomes
    // exercised.
    EXPECT_GT(compiled, kRounds / 10);
    EXPECT_LT(compiled, kRounds * 9 / 10);
}

TEST(Fuzz, TextCompilesAndRunsOrGivesErrors) {
    using namespace BlocksGrammar;
    // Splitting at spaces alone leaves the line break at the end as a word of its own, so texts
    // get several rows.
    const Rows words = Text::Split(
        "Start Stop function endFunction CallFunction A x y z var = == < and * + - ( ) 1 99999999999 infinity if elsif "
        "else repeat while do end break return here Hill Move Leave Pick ! \n",
        ' ');
    const Rows statements = {"Move(x*2)", "Move()", "Fly(Pick(left))", "forward(1<2)", "y=x", "z=-x", "Move(back)"};
    const MessageTokens texts = TestTexts();
    Random random(2);
    int compiled = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::string text = "Start var x=1 ";
        // Drawn once per text, so that some texts are nearly all sound statements and others
        // nearly all loose words.
        const float noise = random.Float();
        for (int count = random.Int(0, 12); count > 0; --count) {
            text += random.Pick(random.Chance(noise) ? words : statements);
            text += random.Chance(0.9f) ? ' ' : static_cast<char>(random.Int(0, 255));
        }
        text += " Stop";

        // Counted from the finished text, because line breaks come from the words as well as from
        // the random separators.
        const int rowCount = static_cast<int>(std::ranges::count(text, '\n')) + 1;
        CodeErrorReporter reporter(texts);
        const SyntaxNode tree = BlocksGrammarParser(TokenStream(BlocksGrammarLexer(text)), reporter).program();
        ExpectOnRows(reporter.getErrors(), rowCount);
        // A tree with syntax errors is not compiled.
        if (reporter.isError()) continue;
        Compiler compiler(texts, {"A"});
        std::optional<CompiledProgram> program = compiler.Compile(tree);
        ASSERT_EQ(program.has_value(), compiler.errors.empty()) << text;
        if (!program) continue;

        ++compiled;
        // Faults of the run are added to the list of the compiler, which therefore has to outlive
        // the interpreter.
        Interpreter interpreter(texts, compiler.errors);
        interpreter.Load(std::move(*program));
        StepAWhile(interpreter, compiler.errors, random, rowCount);
    }
    EXPECT_GT(compiled, kRounds / 10);
}

}  // namespace
