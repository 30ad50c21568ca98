/*
 * Runs the finder on a frame, keeps the markers that the mode and the id sets let through, and
 * returns a count that depends on the mode.
 */
#include "markers/find/Detector.h"

#include <algorithm>

#include "markers/MarkerCode.h"

namespace Vision {

Detector::Detector(MarkerType type, DetectionMode mode, IdSet allowed, IdSet forbidden)
    : type(type), mode(mode), allowed(std::move(allowed)), forbidden(std::move(forbidden)) {}

int Detector::Detect(const Frame& frame, MarkerList& markers) {
    std::vector<Marker> found;
    if (type == MarkerType::Aruco) found = finder.Find(frame);

    // Plain stripes are more likely something on the table than another edition's tile.
    const auto foreign = std::ranges::count_if(found, [&](const Marker& marker) {
        return forbidden.Contains(marker.id) && !MarkerCode::IsPlainStripes(marker.id);
    });
    // Must come after the foreign ones are counted, since outside mode `None` this drops every
    // forbidden marker.
    std::erase_if(found, [&](const Marker& marker) { return !IsListed(marker.id); });
    markers = MarkerList(std::move(found), frame.Shape());
    // With two markers listed and one foreign, `Negative` returns 1, not 2.
    return static_cast<int>(mode == DetectionMode::Negative ? foreign : std::ssize(markers.Markers()));
}

bool Detector::IsListed(int id) const {
    if (mode == DetectionMode::None) return true;
    return (allowed.IsEmpty() || allowed.Contains(id)) && !forbidden.Contains(id);
}

}  // namespace Vision
