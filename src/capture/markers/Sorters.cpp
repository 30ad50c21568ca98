/*
 * Turns the flat list of detected markers into rows, through two classes of the same shape that
 * use separate sets of library functions. A handle belongs to the set that created it, so the
 * create, sort, row height and delete functions of a class must come from the same set.
 */
#include "capture/markers/Sorters.h"

#include "capture/markers/NativeCall.h"

namespace Orvani::Markers {

VectorSorter::VectorSorter() : ISorter(NATIVE(om_vector_sorter_create)(), RELEASE(om_vector_sorter_delete)) {}

void VectorSorter::Sort(const MarkersList& detectedMarkers, MarkersListsList& sortedMarkers) {
    // NativeContext gives a plain pointer even for a const list, so const does not bind the
    // library here.
    NATIVE(om_vector_sorter_sort)(NativeContext(), detectedMarkers.NativeContext(), sortedMarkers.NativeContext());
}

float VectorSorter::RowHeight() const {
    return NATIVE(om_vector_sorter_get_row_height)(NativeContext());
}

void VectorSorter::SetRowHeight(float rowHeight) {
    NATIVE(om_vector_sorter_set_row_height)(NativeContext(), rowHeight);
}

HomographicSorter::HomographicSorter()
    : ISorter(NATIVE(om_homographic_sorter_create)(), RELEASE(om_homographic_sorter_delete)) {}

void HomographicSorter::Sort(const MarkersList& detectedMarkers, MarkersListsList& sortedMarkers) {
    NATIVE(om_homographic_sorter_sort)(NativeContext(), detectedMarkers.NativeContext(), sortedMarkers.NativeContext());
}

float HomographicSorter::RowHeight() const {
    return NATIVE(om_homographic_sorter_get_row_height)(NativeContext());
}

void HomographicSorter::SetRowHeight(float rowHeight) {
    NATIVE(om_homographic_sorter_set_row_height)(NativeContext(), rowHeight);
}

}  // namespace Orvani::Markers
