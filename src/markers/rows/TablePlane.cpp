#include "markers/rows/TablePlane.h"

#include <algorithm>

namespace Vision {
namespace {

/// Markers that differ by more than 20 degrees or so do not lie the same way.
constexpr float kLeastAgreement = 0.94f;

std::vector<Quad> Projected(const cv::Matx33f& homography, const MarkerList& markers) {
    std::vector<Quad> quads;
    for (const Marker& marker : markers.Markers()) quads.push_back(Project(homography, marker.corners));
    return quads;
}

cv::Matx33f Translation(cv::Point2f by) {
    return {1, 0, by.x, 0, 1, by.y, 0, 0, 1};
}

/// On a plane the inverse of the depth is linear in the picture, and a marker's area grows with its cube. A plane
/// fitted through the cube roots of the areas therefore tells the perspective. The quads lie around the origin.
cv::Matx33f WithoutPerspective(const std::vector<Quad>& quads) {
    constexpr float kSteepestChange = 0.6f;
    float meanNearness = 0;
    float meanArea = 0;
    for (const Quad& quad : quads) {
        meanNearness += std::cbrt(Area(quad)) / quads.size();
        meanArea += Area(quad) / quads.size();
    }
    // Markers in one line say nothing about the slope across it; this term makes that slope flat.
    cv::Matx22f spread = cv::Matx22f::eye() * (2 * meanArea);
    cv::Vec2f moment;
    for (const Quad& quad : quads) {
        const cv::Vec2f place = Centre(quad);
        spread += place * place.t();
        moment += place * (std::cbrt(Area(quad)) / meanNearness - 1);
    }
    const cv::Vec2f slope = spread.solve(moment, cv::DECOMP_LU);
    const bool isPlausible = std::ranges::all_of(
        quads, [&](const Quad& quad) { return std::abs(slope.dot(Centre(quad))) < kSteepestChange; });
    return isPlausible ? cv::Matx33f(1, 0, 0, 0, 1, 0, slope[0], slope[1], 1) : cv::Matx33f::eye();
}

bool Agree(cv::Point2f a, cv::Point2f b) {
    return a.dot(b) > kLeastAgreement * Length(a) * Length(b);
}

/// The way that most markers lie, so that a spare tile or one laid upside down does not turn the program.
cv::Point2f CommonDirection(const std::vector<Quad>& quads) {
    const auto followers = [&](const Quad& leader) {
        return std::ranges::count_if(quads, [&](const Quad& quad) { return Agree(Across(quad), Across(leader)); });
    };
    return Across(*std::ranges::max_element(quads, {}, followers));
}

/// Makes the average marker an upright unit square.
cv::Matx33f ToMarkerAxes(const std::vector<Quad>& quads) {
    const cv::Point2f direction = CommonDirection(quads);
    cv::Point2f across;
    cv::Point2f down;
    float count = 0;
    for (const Quad& quad : quads) {
        if (!Agree(Across(quad), direction)) continue;
        across += Across(quad);
        down += Down(quad);
        ++count;
    }
    return cv::Matx33f(across.x / count, down.x / count, 0, across.y / count, down.y / count, 0, 0, 0, 1).inv();
}

}  // namespace

cv::Matx33f PictureToTable(const MarkerList& markers) {
    cv::Point2f middle;
    for (const Marker& marker : markers.Markers()) {
        middle += Centre(marker.corners) / static_cast<float>(markers.Markers().size());
    }
    cv::Matx33f toTable = Translation(-middle);
    toTable = WithoutPerspective(Projected(toTable, markers)) * toTable;
    toTable = ToMarkerAxes(Projected(toTable, markers)) * toTable;
    const cv::Size size = markers.Shape().size;
    return Translation(-Project(toTable, cv::Point2f(size.width, size.height) / 2)) * toTable;
}

}  // namespace Vision
