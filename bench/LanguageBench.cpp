/*
 * Times the parsing of generated programs of 50 and 500 rows, and checks both the speed and how it
 * grows. The program is built and set before the loop, so only Parse is timed, again and again on
 * one Language.
 */
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "language/Language.h"

namespace {

/// Ten rows of loops, branches and sums, again and again.
MarkerProgram ProgramOf(size_t rowCount) {
    const Rows passage = {
        "REPEAT 12",
        "IF IN_FRONT OBJECT_OBSTACLE",
        "TURN_LEFT",
        "ELSE_IF HERE OBJECT_PICKABLE",
        "PLACE ON_THE_RIGHT",
        "ELSE",
        "STEP VARIABLE_X PLUS 1",
        "END_IF_REPEAT",
        "VARIABLE_X EQUALS VARIABLE_X PLUS 1",
        "END_IF_REPEAT",
    };
    Rows rows = {"BEGIN", "VARIABLE VARIABLE_X EQUALS 1"};
    while (rows.size() + passage.size() < rowCount) rows.insert(rows.end(), passage.begin(), passage.end());
    // The strict comparison above leaves room for END, so this only adds rows and never cuts a
    // loop open. For 50 rows the passage fits four times, up to 42 rows; seven STEP 3 and END make
    // 50.
    rows.resize(rowCount - 1, "STEP 3");
    rows.push_back("END");
    return ProgramFromNames(Pento(), rows);
}

void CompileRows(benchmark::State& state) {
    Language language;
    language.SetProgram(ProgramOf(state.range(0)));
    for (auto _ : state) {
        if (!language.Parse()) return state.SkipWithError("The program does not compile");
    }
}
BENCHMARK(CompileRows)->Arg(50)->Arg(500)->MinTime(0.05)->Repetitions(5)->Unit(benchmark::kMicrosecond);

const Target kQuick("A 50-row program compiles", Target::AtMost, 1, "ms",
                    [](const Figures& figures) { return figures.Milliseconds("CompileRows/50"); });

// Proportional growth gives 10, quadratic growth about 100.
const Target kLinear("Ten times the rows take", Target::AtMost, 12, "times as long", [](const Figures& figures) {
    return figures.Milliseconds("CompileRows/500") / figures.Milliseconds("CompileRows/50");
});

}  // namespace
