/*
 * Feeds sorted rows of markers to a merger object in the library, which keeps what it gathered
 * between calls until Reset.
 */
#include "capture/markers/CumulativeMerger.h"

#include "capture/markers/NativeCall.h"

namespace Orvani::Markers {

// The counts are of ranges, not of numbers: two core ranges flatten to four bounds with a count of
// 2. The flattened array is gone once the base is constructed.
CumulativeMerger::CumulativeMerger(const std::vector<Range>& coreIds, const std::vector<int>& startingIds,
                                   const std::vector<int>& endingIds)
    : IMerger(NATIVE(om_cumulative_merger_create)(Flatten(coreIds).data(), Count(coreIds), startingIds.data(),
                                                  Count(startingIds), endingIds.data(), Count(endingIds)),
              RELEASE(om_cumulative_merger_delete)) {}

void CumulativeMerger::Merge(const MarkersListsList& sortedMarkers, MarkersListsList& mergedMarkers) {
    NATIVE(om_cumulative_merger_merge)(NativeContext(), sortedMarkers.NativeContext(), mergedMarkers.NativeContext());
}

void CumulativeMerger::Reset() {
    NATIVE(om_cumulative_merger_reset)(NativeContext());
}

}  // namespace Orvani::Markers
