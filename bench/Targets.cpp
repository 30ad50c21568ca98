/*
 * Holds promised figures against what a run measured. Constructing a `Target` enters its address
 * in one program-wide list, while `Figures` keeps the measured values by benchmark and counter.
 * `Report` walks that list, and a measure that asks for an absent value is cut short by `NotRun`.
 */
#include "Targets.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::vector<const Target*>& AllTargets() {
    // Created on first use, so targets at namespace scope can register whichever source file is
    // initialized first.
    static std::vector<const Target*> targets;
    return targets;
}

}  // namespace

double Figures::Counter(const std::string& benchmark, const std::string& counter) const {
    const auto found = values.find({benchmark, counter});
    if (found == values.end()) throw NotRun();
    return found->second;
}

void Figures::Record(const std::string& benchmark, const std::string& counter, double value) {
    // A first value is stored as it is, and a later one replaces it only if smaller: 12 and then
    // 10 keep 10.
    double& kept = values.try_emplace({benchmark, counter}, value).first->second;
    kept = std::min(kept, value);
}

Target::Target(std::string title, Bound bound, double limit, std::string unit,
               std::function<double(const Figures&)> measure)
    : title(std::move(title)), bound(bound), limit(limit), unit(std::move(unit)), measure(std::move(measure)) {
    AllTargets().push_back(this);
}

bool Target::Report(const Figures& figures, bool complete) {
    bool allMet = true;
    std::puts("\nTargets");
    for (const Target* target : AllTargets()) {
        try {
            const double figure = target->measure(figures);
            const bool met = target->bound == AtMost ? figure <= target->limit : figure >= target->limit;
            std::printf("%-6s  %s: %.4g (%s %g) %s\n", met ? "met" : "MISSED", target->title.c_str(), figure,
                        target->bound == AtMost ? "at most" : "at least", target->limit, target->unit.c_str());
            allMet &= met;
        } catch (const Figures::NotRun&) {
            // In a partial run the target is passed over in silence and leaves the result as it
            // was.
            if (complete) std::printf("MISSED  %s: not measured\n", target->title.c_str());
            allMet &= !complete;
        }
    }
    return allMet;
}
