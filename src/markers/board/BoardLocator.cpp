/*
 * Finds the board by fitting one homography to the edge markers in the picture. MatchEdgeMarkers()
 * pairs each marker's printed corners with those seen, and FitHomography() fits all pairs at once.
 * LocateBoard() drops the worst marker and fits again, until the rest agree or too few are left.
 */
#include "markers/board/BoardLocator.h"

#include <algorithm>

#include "markers/BoardGeometry.h"

namespace Vision {
namespace {

using namespace BoardGeometry;

// This is 10 of 16; either half of the board has only 8.
constexpr std::size_t kFewestMarkers = kEdgeMarkers.size() / 2 + 2;

/// In millimetres: paper is not flat, and two sheets are never joined exactly.
constexpr float kLargestError = 4;

struct Match {
    Quad onBoard;
    Quad inPicture;
};

std::vector<Match> MatchEdgeMarkers(const std::vector<Marker>& markers) {
    std::vector<Match> matches;
    for (const Marker& marker : markers) {
        const auto printed = std::ranges::find(kEdgeMarkers, marker.id, &EdgeMarker::id);
        if (printed == kEdgeMarkers.end()) continue;
        // Both quads start at the marker's own top left corner, so a quarter turn puts that corner
        // 18 mm off. An id that is seen twice gives two matches.
        matches.push_back({Square({printed->centre.x, printed->centre.y}, kEdgeMarker), marker.corners});
    }
    return matches;
}

/// Least squares over all corners, for the homography whose last element is 1.
cv::Matx33f FitHomography(const std::vector<Match>& matches) {
    using Unknowns = cv::Vec<double, 8>;
    cv::Matx<double, 8, 8> normal;
    Unknowns moments;
    // Sums up the normal equations, which start at zero. The sums hold squares of pixels times
    // millimetres, too large for the precision of a float.
    const auto addEquation = [&](const Unknowns& factors, double value) {
        normal += factors * factors.t();
        moments += factors * value;
    };
    for (const Match& match : matches) {
        for (int i = 0; i < 4; ++i) {
            const cv::Point2d from = match.onBoard[i];
            const cv::Point2d to = match.inPicture[i];
            // Each corner gives two equations, made linear by multiplying both sides by the depth.
            addEquation({from.x, from.y, 1, 0, 0, 0, -to.x * from.x, -to.x * from.y}, to.x);
            addEquation({0, 0, 0, from.x, from.y, 1, -to.y * from.x, -to.y * from.y}, to.y);
        }
    }
    const Unknowns h = normal.solve(moments, cv::DECOMP_LU);
    return cv::Matx33d(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], 1);
}

}  // namespace

std::optional<cv::Matx33f> LocateBoard(const std::vector<Marker>& markers) {
    std::vector<Match> matches = MatchEdgeMarkers(markers);
    while (matches.size() >= kFewestMarkers) {
        const cv::Matx33f toPicture = FitHomography(matches);
        const cv::Matx33f toBoard = toPicture.inv();
        const auto error = [&](const Match& match) {
            // Measured on the board, so the limit means the same however large the board is in the
            // picture.
            return Length(Project(toBoard, match.inPicture[0]) - match.onBoard[0]);
        };
        const auto worst = std::ranges::max_element(matches, {}, error);
        if (error(*worst) <= kLargestError) return toPicture;
        // Only one goes per round, since a wrong marker bends the fit and can make good ones look
        // bad.
        matches.erase(worst);  // most likely a marker of the neighbours' board
    }
    return {};
}

}  // namespace Vision
