#pragma once

#include "markers/find/MarkerList.h"
#include "markers/rows/RowList.h"

namespace Vision {

/// Groups markers into the rows of a program, however the camera is turned or tilted.
class RowSorter {
public:
    RowList Sort(const MarkerList& markers) const;

    /// In marker widths. Two neighbours are in one row when their heights differ by less than half of it.
    float RowHeight() const { return rowHeight; }
    void SetRowHeight(float height);

private:
    float rowHeight = kDefaultRowHeight;
};

}  // namespace Vision
