#include "markers/find/MarkerFinder.h"

#include "markers/find/MarkerReader.h"

#include <algorithm>

namespace Vision {

namespace {

/// A marker's corners make a convex quad, which holds a point that lies on the same side of each of its edges.
bool Inside(cv::Point2f point, const Quad& quad) {
    int left = 0;
    int right = 0;
    for (int i = 0; i < 4; ++i) {
        const float side = (quad[(i + 1) % 4] - quad[i]).cross(point - quad[i]);
        left += side > 0;
        right += side < 0;
    }
    return left == 4 || right == 4;
}

/// Two outlines of one marker, such as one that takes in a little of a dark desk beside it, are read as one; the one
/// that fits its cells better stays.
void KeepOneOfEach(std::vector<Marker>& markers) {
    const auto overlap = [](const Marker& a, const Marker& b) {
        return Inside(Centre(a.corners), b.corners) || Inside(Centre(b.corners), a.corners);
    };
    std::vector<Marker> kept;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const bool better = std::ranges::none_of(markers, [&](const Marker& other) {
            const std::size_t j = &other - markers.data();
            const bool fitsBetter = other.misfit < markers[i].misfit || (other.misfit == markers[i].misfit && j < i);
            return j != i && fitsBetter && overlap(markers[i], other);
        });
        if (better) kept.push_back(markers[i]);
    }
    markers = std::move(kept);
}

}  // namespace

std::vector<Marker> MarkerFinder::Find(const Frame& frame) {
    frame.ToUprightGrey(grey);
    std::vector<Marker> markers;
    const auto read = [&](const std::vector<Quad>& outlines) {
        for (const Quad& outline : outlines) {
            if (const std::optional<Marker> marker = ReadMarker(grey, outline)) markers.push_back(*marker);
        }
    };
    read(quadFinder.Find(grey));
    std::vector<Quad> found;
    for (const Marker& marker : markers) found.push_back(marker.corners);
    read(quadFinder.LookAgain(grey, found));
    KeepOneOfEach(markers);
    return markers;
}

}  // namespace Vision
