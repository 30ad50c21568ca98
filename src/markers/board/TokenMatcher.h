#pragma once

#include <optional>

#include "markers/board/FlatPaper.h"
#include "markers/board/TokenList.h"

namespace Vision {

/// Knows the small tokens by their pictures. Likeness is the correlation of fine detail, so neither the light nor a
/// print in grey changes it.
class TokenMatcher {
public:
    static constexpr int kPatchSide = 12;

    /// The inner part of a card, less its mean and scaled to unit length; all zero if it is blank.
    using Patch = std::array<float, kPatchSide * kPatchSide>;

    /// `card` shows the whole token, upright.
    void Add(BasicTokenType type, const cv::Mat1b& card);

    /// The token that lies near `place`, a little off or crooked perhaps.
    std::optional<Sighting> Match(const FlatPaper& board, cv::Point2f place, float leastLikeness) const;

private:
    struct Reference {
        Token token;
        Patch patch;
    };

    struct Guess {
        cv::Point2f centre;
        float angle = 0;  ///< Radians, counter-clockwise.
        Token token;
        float likeness = -1;
    };

    /// Replaces `best` if some token in this pose is more alike.
    void Try(const FlatPaper& board, cv::Point2f centre, float angle, Guess& best) const;

    std::vector<Reference> references;
};

}  // namespace Vision
