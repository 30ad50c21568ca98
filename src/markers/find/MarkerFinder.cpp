#include "markers/find/MarkerFinder.h"

#include "markers/find/MarkerReader.h"

namespace Vision {

std::vector<Marker> MarkerFinder::Find(const Frame& frame) {
    frame.ToUprightGrey(grey);
    std::vector<Marker> markers;
    for (const Quad& outline : quadFinder.Find(grey)) {
        if (const std::optional<Marker> marker = ReadMarker(grey, outline)) markers.push_back(*marker);
    }
    return markers;
}

}  // namespace Vision
