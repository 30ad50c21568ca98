#pragma once

#include "capture/markers/MarkersList.h"
#include "language/catalogue/Range.h"

namespace Orvani::Markers {

class IMerger : public NativeObject {
public:
    /// Takes in the rows of one frame, and fills `mergedMarkers` with all that was gathered since the last reset.
    virtual void Merge(const MarkersListsList& sortedMarkers, MarkersListsList& mergedMarkers) = 0;
    virtual void Reset() = 0;

protected:
    using NativeObject::NativeObject;
};

/// Gathers a program that is longer than the picture, while the camera moves along it.
class CumulativeMerger : public IMerger {
public:
    CumulativeMerger(const std::vector<Range>& coreIds, const std::vector<int>& startingIds,
                     const std::vector<int>& endingIds);

    void Merge(const MarkersListsList& sortedMarkers, MarkersListsList& mergedMarkers) override;
    void Reset() override;
};

}  // namespace Orvani::Markers
