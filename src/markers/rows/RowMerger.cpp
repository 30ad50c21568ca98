#include "markers/rows/RowMerger.h"

#include <algorithm>

namespace Vision {
namespace {

// Trust counts frames: at 30 a second, a tile may be covered for a second and a half, and a changed one is followed
// within a sixth of a second. What was only glimpsed is forgotten sooner.
constexpr int kFirstTrust = 12;
constexpr int kFullTrust = 45;
constexpr int kGainWhenSeen = 4;
constexpr int kLossWhenHidden = 1;
constexpr int kLossWhenChanged = 10;

/// After so many frames that fit nowhere, the camera is taken to look at another program.
constexpr int kStrangeFramesBorne = 10;

// What speaks for and against a place of the camera, where a row that is known only once counts 1.
constexpr float kLandmarkEvidence = 2;
constexpr float kPartialEvidence = 0.5f;
constexpr float kContradictionCost = 0.7f;
constexpr float kJumpCostPerRow = 0.6f;
constexpr float kHighestJumpCost = 2.5f;

/// Whether `part` is `whole`, or `whole` with some tiles hidden.
bool IsPartOf(const Row& part, const Row& whole) {
    auto rest = whole.ids.begin();
    for (int id : part.ids) {
        rest = std::find(rest, whole.ids.end(), id);
        if (rest == whole.ids.end()) return false;
        ++rest;
    }
    return true;
}

bool CouldBeSame(const Row& a, const Row& b) {
    return IsPartOf(a, b) || IsPartOf(b, a);
}

/// The shift that lays `seen` on `known`, which share some tiles.
cv::Point2f ShiftOnto(const Row& known, const Row& seen) {
    return seen.ids.front() == known.ids.front() ? known.first - seen.first : known.last - seen.last;
}

}  // namespace

RowMerger::RowMerger(IdSet core, IdSet starting, IdSet ending)
    : core(std::move(core)), starting(std::move(starting)), ending(std::move(ending)) {}

RowList RowMerger::Merge(const RowList& frame) {
    if (const std::optional<cv::Point2f> place = LocateCamera(frame)) {
        const cv::Point2f step = *place - camera;
        velocity = (velocity + step) / 2;
        camera = *place;
        Absorb(frame);
    } else {
        velocity = {};
        strangeFrames += !frame.Rows().empty();
        if (ShouldStartOver(frame)) {
            Reset();
            Absorb(frame);
        }
    }
    std::vector<Row> rows;
    for (const KnownRow& known : program) rows.push_back(known.row.MovedBy(-camera));
    return {std::move(rows), frame.SeenFrom()};
}

void RowMerger::Reset() {
    program.clear();
    camera = velocity = {};
    strangeFrames = 0;
}

/// Tries every place at which a row of the frame lies on a known row like it.
std::optional<cv::Point2f> RowMerger::LocateCamera(const RowList& frame) const {
    const float rowHeight = frame.SeenFrom().rowHeight;
    std::optional<cv::Point2f> best;
    float bestScore = -kJumpCostPerRow;
    for (const Row& seen : frame.Rows()) {
        for (const KnownRow& known : program) {
            if (!CouldBeSame(seen, known.row)) continue;
            const cv::Point2f place = ShiftOnto(known.row, seen);
            const float rowsJumped = std::abs(place.y - camera.y - velocity.y) / rowHeight;
            const float score = Fit(frame, place) - std::min(kHighestJumpCost, kJumpCostPerRow * rowsJumped);
            if (score <= bestScore) continue;
            bestScore = score;
            best = place;
        }
    }
    if (best) best = Settle(frame, *best);
    return best;
}

float RowMerger::Fit(const RowList& frame, cv::Point2f place) const {
    float fit = 0;
    for (const Row& seen : frame.Rows()) {
        const auto index = KnownRowAt(seen.Level() + place.y, frame.SeenFrom().rowHeight);
        if (!index) continue;
        const Row& known = program[*index].row;
        if (seen.ids == known.ids) {
            fit += Evidence(known);
        } else {
            fit += CouldBeSame(seen, known) ? kPartialEvidence * Evidence(known) : -kContradictionCost;
        }
    }
    return fit;
}

/// A repeated row says little about where the camera is. Were it to count fully, a run of equal rows would always fit
/// best on the rows known already, and the run would never grow.
float RowMerger::Evidence(const Row& known) const {
    const auto equals = std::ranges::count(
        program, known.ids, [](const KnownRow& other) -> auto& { return other.row.ids; });
    return (Opens(known) || Closes(known) ? kLandmarkEvidence : 1) / equals;
}

/// Lets all matching rows have their say in a place that one of them proposed.
cv::Point2f RowMerger::Settle(const RowList& frame, cv::Point2f place) const {
    cv::Point2f sum;
    float count = 0;
    for (const Row& seen : frame.Rows()) {
        const auto index = KnownRowAt(seen.Level() + place.y, frame.SeenFrom().rowHeight);
        if (!index || program[*index].row.ids != seen.ids) continue;
        sum += ShiftOnto(program[*index].row, seen);
        ++count;
    }
    return count > 0 ? sum / count : place;
}

std::optional<std::size_t> RowMerger::KnownRowAt(float level, float rowHeight) const {
    const auto distance = [&](const KnownRow& known) { return std::abs(known.row.Level() - level); };
    const auto nearest = std::ranges::min_element(program, {}, distance);
    if (nearest == program.end() || distance(*nearest) > 0.6f * rowHeight) return {};
    return nearest - program.begin();
}

void RowMerger::Absorb(const RowList& frame) {
    const View& view = frame.SeenFrom();
    const auto isInView = [&](const KnownRow& known) { return view.Shows(known.row.MovedBy(-camera)); };
    std::vector<bool> wasSeen(program.size());
    std::vector<KnownRow> newcomers;
    for (const Row& inFrame : frame.Rows()) {
        const Row seen = inFrame.MovedBy(camera);
        const auto index = KnownRowAt(seen.Level(), view.rowHeight);
        if (index && !wasSeen[*index]) {
            wasSeen[*index] = true;
            Revise(program[*index], seen, isInView(program[*index]));
        } else if (!index) {
            newcomers.push_back({seen, kFirstTrust});
        }
    }
    for (std::size_t i = 0; i < program.size(); ++i) {
        if (!wasSeen[i] && isInView(program[i])) program[i].trust -= kLossWhenHidden;
    }
    std::erase_if(program, [](const KnownRow& known) { return known.trust <= 0; });
    program.insert(program.end(), newcomers.begin(), newcomers.end());
    std::ranges::stable_sort(program, {}, [](const KnownRow& known) { return known.row.Level(); });
    strangeFrames = 0;
}

void RowMerger::Revise(KnownRow& known, const Row& seen, bool isInView) const {
    if (seen.ids == known.row.ids) {
        known = {seen, std::min(kFullTrust, known.trust + kGainWhenSeen)};
        return;
    }
    if (IsPartOf(known.row, seen)) {
        // A hand hides tiles, but never adds one. At the picture's edge, though, a mistake could not be put right.
        known.trust -= isInView ? kFullTrust : kLossWhenChanged;
    } else if (IsPartOf(seen, known.row) || LacksHead(seen)) {
        known.trust -= isInView ? kLossWhenHidden : 0;
    } else {
        known.trust -= kLossWhenChanged;
    }
    if (known.trust <= 0) known = {seen, kFirstTrust};
}

/// A program that has its start is not given up for spare tiles that the camera passes on its way.
bool RowMerger::ShouldStartOver(const RowList& frame) const {
    if (program.empty()) return true;
    if (frame.Rows().empty() || strangeFrames < kStrangeFramesBorne) return false;
    return std::ranges::any_of(frame.Rows(), [&](const Row& row) { return Opens(row); }) ||
           std::ranges::none_of(program, [&](const KnownRow& known) { return Opens(known.row); });
}

bool RowMerger::LacksHead(const Row& row) const {
    return !core.IsEmpty() && !core.Contains(row.ids.front()) && !Opens(row) && !Closes(row);
}

}  // namespace Vision
