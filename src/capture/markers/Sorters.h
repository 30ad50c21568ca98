#pragma once

#include "capture/markers/MarkersList.h"

namespace Orvani::Markers {

class ISorter : public NativeObject {
public:
    /// Groups the markers into the rows in which their tiles lie.
    virtual void Sort(const MarkersList& detectedMarkers, MarkersListsList& sortedMarkers) = 0;

protected:
    using NativeObject::NativeObject;
};

class VectorSorter : public ISorter {
public:
    VectorSorter();

    void Sort(const MarkersList& detectedMarkers, MarkersListsList& sortedMarkers) override;

    /// From one row to the next, in marker widths.
    float RowHeight() const;
    void SetRowHeight(float rowHeight);
};

/// Sorts as `VectorSorter` does, through the library's other set of functions.
class HomographicSorter : public ISorter {
public:
    HomographicSorter();

    void Sort(const MarkersList& detectedMarkers, MarkersListsList& sortedMarkers) override;

    float RowHeight() const;
    void SetRowHeight(float rowHeight);
};

}  // namespace Orvani::Markers
