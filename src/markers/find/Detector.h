#pragma once

#include "markers/IdSet.h"
#include "markers/find/MarkerFinder.h"

namespace Vision {

using Orvani::Markers::DetectionMode;
using Orvani::Markers::MarkerType;

/// Finds the markers of a frame and tells the wanted ones from the foreign ones.
class Detector {
public:
    Detector(MarkerType type, DetectionMode mode, IdSet allowed, IdSet forbidden);

    /// What is listed and what is returned depends on `mode`.
    int Detect(const Frame& frame, MarkerList& markers);

    MarkerType type;
    DetectionMode mode;
    IdSet allowed;  ///< When empty, everything is allowed that is not forbidden.
    IdSet forbidden;

private:
    bool IsListed(int id) const;

    MarkerFinder finder;
};

}  // namespace Vision
