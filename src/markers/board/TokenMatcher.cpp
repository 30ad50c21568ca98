#include "markers/board/TokenMatcher.h"

#include <numeric>
#include <opencv2/imgproc.hpp>

#include "markers/BoardGeometry.h"

namespace Vision {
namespace {

using BoardGeometry::kSmallToken;
using Patch = TokenMatcher::Patch;

constexpr float kQuarterTurn = static_cast<float>(CV_PI / 2);

/// The rim of a card is left out: it is the same on all of them, and scissors slip.
constexpr float kInnerSide = 0.76f * kSmallToken;

/// In millimetres. A reference picture is made as soft as a webcam shows the card, with its lens, colour filter and
/// JPEG.
constexpr float kCameraBlur = 1.0f;

/// Below this standard deviation, as a share of the brightness, a patch is nothing but noise.
constexpr float kLeastContrast = 0.03f;

/// The first search tries poses this far apart, in millimetres and radians; each later one halves the steps.
constexpr float kShiftStep = 1.2f;
constexpr float kAngleStep = 0.13f;
constexpr int kShiftsEachWay = 3;
constexpr int kRefinements = 2;

cv::Point2f AcrossAt(float angle) {
    return {std::cos(angle), -std::sin(angle)};
}

/// Eight sums side by side, which the compiler turns into vector arithmetic.
float Dot(const Patch& a, const Patch& b) {
    std::array<float, 8> sums{};
    for (std::size_t i = 0; i < a.size(); i += sums.size()) {
        for (std::size_t lane = 0; lane < sums.size(); ++lane) sums[lane] += a[i + lane] * b[i + lane];
    }
    return std::reduce(sums.begin(), sums.end());
}

void Normalise(Patch& patch) {
    const float mean = std::reduce(patch.begin(), patch.end()) / patch.size();
    for (float& value : patch) value -= mean;
    const float length = std::sqrt(Dot(patch, patch));
    const float scale = length > kLeastContrast * mean * TokenMatcher::kPatchSide ? 1 / length : 0;
    for (float& value : patch) value *= scale;
}

Patch CutPatch(const FlatPaper& paper, cv::Point2f centre, float angle) {
    constexpr int kSide = TokenMatcher::kPatchSide;
    const cv::Point2f across = AcrossAt(angle) * (kInnerSide / (kSide - 1));
    const cv::Point2f down = -TurnedLeft(across);
    const cv::Point2f corner = centre - (across + down) * ((kSide - 1) / 2.0f);
    Patch patch;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) patch[y * kSide + x] = paper.DetailAt(corner + across * x + down * y);
    }
    Normalise(patch);
    return patch;
}

}  // namespace

void TokenMatcher::Add(BasicTokenType type, const cv::Mat1b& card) {
    cv::Mat1b filmed;
    cv::GaussianBlur(card, filmed, {}, kCameraBlur * card.cols / kSmallToken);
    const FlatPaper paper(filmed, {-kSmallToken / 2, -kSmallToken / 2, kSmallToken, kSmallToken});
    for (int turns = 0; turns < 4; ++turns) {
        references.push_back({{type, turns}, CutPatch(paper, {}, -turns * kQuarterTurn)});
    }
}

std::optional<Sighting> TokenMatcher::Match(const FlatPaper& board, cv::Point2f place, float leastLikeness) const {
    Guess best;
    const auto searchAround = [&](cv::Point2f centre, float angle, int shifts, float fineness) {
        for (int turn = -1; turn <= 1; ++turn) {
            for (int y = -shifts; y <= shifts; ++y) {
                for (int x = -shifts; x <= shifts; ++x) {
                    const cv::Point2f shift = cv::Point2f(x, y) * (kShiftStep / fineness);
                    Try(board, centre + shift, angle + turn * kAngleStep / fineness, best);
                }
            }
        }
    };
    searchAround(place, 0, kShiftsEachWay, 1);
    for (int round = 1; round <= kRefinements; ++round) searchAround(best.centre, best.angle, 1, 1 << round);
    if (best.likeness < leastLikeness) return {};

    const cv::Point2f across = AcrossAt(best.angle + best.token.turns * kQuarterTurn) * kSmallToken;
    const cv::Point2f down = -TurnedLeft(across);
    return Sighting{best.token, Parallelogram(best.centre - (across + down) / 2, across, down)};
}

void TokenMatcher::Try(const FlatPaper& board, cv::Point2f centre, float angle, Guess& best) const {
    const Patch patch = CutPatch(board, centre, angle);
    for (const Reference& reference : references) {
        const float likeness = Dot(patch, reference.patch);
        if (likeness > best.likeness) best = {centre, angle, reference.token, likeness};
    }
}

}  // namespace Vision
