/*
 * Runs the benchmarks and turns the promised figures into an exit code: 0 when the targets are
 * met, 1 when not, 2 for an argument that the library does not know. The reporter prints as usual
 * while it fills `figures`, which `Target::Report` then judges.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "Targets.h"
#include "base/Log.h"

namespace {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as mean and median would arrive under the same name, so just real
            // iterations count.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            // The accumulated time is in seconds over all iterations: 2 s for 500 iterations give
            // 4 ms.
            figures.Record(name, "ms", 1000 * run.real_accumulated_time / double(run.iterations));
            for (const auto& [counter, value] : run.counters) figures.Record(name, counter, value);
        }
    }

    Figures figures;
};

}  // namespace

int main(int argc, char** argv) {
    // Printed ahead of `Initialize`, which answers --help itself and ends the program.
    if (std::find(argv + 1, argv + argc, std::string_view("--help")) != argv + argc) {
        std::puts(
            "usage: lumaro-bench [options]\n\nRuns the benchmarks, and then tells of each target whether it was met. "
            "The options are the benchmark library's:\n");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    Log::Sink print;
    // Captured by reference, since `print` gets the former sink only when `SetSink` returns.
    print = Log::SetSink([&](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) print(level, message);
    });
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Log::SetSink(print);

    return Target::Report(reporter.figures, benchmark::GetBenchmarkFilter().empty()) ? 0 : 1;
}
