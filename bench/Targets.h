#pragma once

#include <functional>
#include <map>
#include <string>

/// What the benchmarks of this run measured, by their names ("CompileRows/50").
class Figures {
public:
    /// Thrown for a benchmark that a filter left out.
    struct NotRun {};

    /// The wall time of one iteration; of several repetitions, the quickest.
    double Milliseconds(const std::string& benchmark) const { return Counter(benchmark, "ms"); }
    double Counter(const std::string& benchmark, const std::string& counter) const;

    void Record(const std::string& benchmark, const std::string& counter, double value);

private:
    std::map<std::pair<std::string, std::string>, double> values;
};

/// A figure that the game promises. Define one at namespace scope, beside its benchmarks:
///
///     const Target kQuick("A 50-row program compiles", Target::AtMost, 1, "ms",
///                         [](const Figures& figures) { return figures.Milliseconds("CompileRows/50"); });
struct Target {
    enum Bound { AtMost, AtLeast };

    Target(std::string title, Bound bound, double limit, std::string unit,
           std::function<double(const Figures&)> measure);

    /// Prints every figure beside its target, and tells whether all were met. With `complete`, a target whose
    /// benchmark did not run counts as missed.
    static bool Report(const Figures& figures, bool complete);

    std::string title;
    Bound bound;
    double limit;
    std::string unit;
    std::function<double(const Figures&)> measure;
};
