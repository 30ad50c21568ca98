#pragma once

#include "markers/find/MarkerList.h"
#include "markers/find/QuadFinder.h"

namespace Vision {

/// Finds every marker in a frame, whatever its id.
class MarkerFinder {
public:
    std::vector<Marker> Find(const Frame& frame);

    /// The last frame, upright.
    const cv::Mat1b& Grey() const { return grey; }

private:
    cv::Mat1b grey;
    QuadFinder quadFinder;
};

}  // namespace Vision
