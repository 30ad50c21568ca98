/*
 * Offers the marker classes as C functions on untyped handles. A frame goes through the detector
 * into a marker list, which may pass through the cyclic buffer, then through a sorter into a list
 * of rows, and from there through the merger into another list of rows. The caller creates and
 * deletes each object, and passes the lists in to be filled. A handle carries no type, so it must
 * come from the create function that matches the call.
 */
#include "markers/Api.h"

#include "markers/Boundary.h"
#include "markers/find/Detector.h"
#include "markers/find/FrameBuffer.h"
#include "markers/rows/RowMerger.h"
#include "markers/rows/RowSorter.h"

using namespace Vision;

namespace {

// Counts items, not numbers: 65536 ranges are 131072 numbers. The limit also keeps count *
// numbersPerItem from overflowing.
constexpr int kMostIds = 1 << 16;

// Null is accepted only with a count of zero, and gives an empty list. The check has to come
// before the pointer arithmetic, which a negative or huge count would take outside the array.
std::vector<int32_t> Copy(const int32_t* numbers, int32_t count, int numbersPerItem) {
    Require(count >= 0 && count <= kMostIds && (numbers || count == 0));
    return {numbers, numbers + count * numbersPerItem};
}

// Each item is a first and a last id, so 10, 19, 30, 30 with a count of 2 means the ids 10 to 19
// and 30.
IdSet Ranges(const int32_t* ranges, int32_t count) {
    return IdSet(Copy(ranges, count, 2));
}

// IdSet is built from ranges, so each id becomes a range of one: 4 and 9 turn into 4, 4, 9, 9.
IdSet Singles(const int32_t* ids, int32_t count) {
    std::vector<int32_t> bounds;
    for (int32_t id : Copy(ids, count, 1)) bounds.insert(bounds.end(), {id, id});
    return IdSet(std::move(bounds));
}

}  // namespace

// The shorter creators pass null and 0 for the sets they leave out, which Copy turns into empty
// ones.
void* om_detector_create(int32_t type, int32_t mode) {
    return om_detector_create_with_allowed_ids(type, mode, nullptr, 0);
}

void* om_detector_create_with_allowed_ids(int32_t type, int32_t mode, const int32_t* allowedIds, int32_t size) {
    return om_detector_create_with_allowed_and_forbidden_ids(type, mode, allowedIds, size, nullptr, 0);
}

void* om_detector_create_with_allowed_and_forbidden_ids(int32_t type, int32_t mode, const int32_t* allowedIds,
                                                        int32_t allowedIdsSize, const int32_t* forbiddenIds,
                                                        int32_t forbiddenIdsSize) {
    return Created([&] {
        return new Detector(AsEnum(type, MarkerType::Basic), AsEnum(mode, DetectionMode::Negative),
                            Ranges(allowedIds, allowedIdsSize), Ranges(forbiddenIds, forbiddenIdsSize));
    });
}

// As with the other delete functions, null does nothing, and a handle must not be used or deleted
// again afterwards.
void om_detector_delete(void* context) {
    delete static_cast<Detector*>(context);
}

int32_t om_detector_detect(void* context, const uint8_t* data, int32_t width, int32_t height, int32_t lineOrder,
                           int32_t pixelformat, void* markersList) {
    return Guarded(kRefused, [&] {
        // The list is emptied before the frame is looked at, so a refused frame does not leave the
        // markers of an earlier one behind.
        MarkerList& markers = As<MarkerList>(markersList) = {};
        return As<Detector>(context).Detect(Frame(data, width, height, lineOrder, pixelformat), markers);
    });
}

int32_t om_detector_get_detection_mode(void* context) {
    // A refused handle reads as 0 here, not as -1 as in detect.
    return Guarded(0, [&] { return As<Detector>(context).mode; });
}

void om_detector_set_detection_mode(void* context, int32_t mode) {
    // The number is converted before it is assigned, so a refused value leaves the old mode in
    // place.
    Guarded([&] { As<Detector>(context).mode = AsEnum(mode, DetectionMode::Negative); });
}

int32_t om_detector_get_marker_type_id(void* context) {
    return Guarded(0, [&] { return As<Detector>(context).type; });
}

void om_detector_set_marker_type_id(void* context, int32_t type) {
    Guarded([&] { As<Detector>(context).type = AsEnum(type, MarkerType::Basic); });
}

// There are two numbers to an item, so four bounds are reported as a size of 2. The lambda returns
// a reference, as do those of the other getters, because the pointer handed out must lead into the
// object's own array and not into a temporary copy.
void om_detector_get_allowed_ids(void* context, const int32_t** allowedIdsPtr, int32_t* size) {
    Report(
        allowedIdsPtr, size, 2, [&]() -> auto& { return As<Detector>(context).allowed.Bounds(); });
}

void om_detector_set_allowed_ids(void* context, const int32_t* allowedIds, int32_t size) {
    // The new set is complete before it replaces the old one, so a refused array changes nothing.
    Guarded([&] { As<Detector>(context).allowed = Ranges(allowedIds, size); });
}

void om_detector_get_forbidden_ids(void* context, const int32_t** forbiddenIdsPtr, int32_t* size) {
    Report(
        forbiddenIdsPtr, size, 2, [&]() -> auto& { return As<Detector>(context).forbidden.Bounds(); });
}

void om_detector_set_forbidden_ids(void* context, const int32_t* forbiddenIds, int32_t size) {
    Guarded([&] { As<Detector>(context).forbidden = Ranges(forbiddenIds, size); });
}

void* om_markers_list_create() {
    return Created([] { return new MarkerList; });
}

void om_markers_list_delete(void* context) {
    delete static_cast<MarkerList*>(context);
}

void om_markers_list_get_ids(void* context, const int32_t** idsPtr, int32_t* size) {
    Report(
        idsPtr, size, 1, [&]() -> auto& { return As<MarkerList>(context).Ids(); });
}

// There are two floats to a point, so one marker with its four corners has eight floats and a size
// of 4.
void om_markers_list_get_vertices(void* context, const float** verticesPtr, int32_t* size) {
    Report(
        verticesPtr, size, 2, [&]() -> auto& { return As<MarkerList>(context).Vertices(); });
}

void* om_markers_lists_list_create() {
    return Created([] { return new RowList; });
}

void om_markers_lists_list_delete(void* context) {
    delete static_cast<RowList*>(context);
}

// The rows are laid end to end, and the lengths tell where to cut them. The rows 5, 6 and 7 arrive
// as the ids 5, 6, 7 with the sizes 2, 1.
void om_markers_lists_list_get_ids(void* context, const int32_t** idsPtr, int32_t* idsSize, const int32_t** sizesPtr,
                                   int32_t* sizesSize) {
    Report(
        idsPtr, idsSize, 1, [&]() -> auto& { return As<RowList>(context).Ids(); });
    Report(
        sizesPtr, sizesSize, 1, [&]() -> auto& { return As<RowList>(context).Lengths(); });
}

void* om_cyclic_buffer_create(int32_t size) {
    return Created([&] { return new FrameBuffer(size); });
}

void om_cyclic_buffer_delete(void* context) {
    delete static_cast<FrameBuffer*>(context);
}

void om_cyclic_buffer_add(void* context, void* markers) {
    Guarded([&] { As<FrameBuffer>(context).Add(As<MarkerList>(markers)); });
}

void om_cyclic_buffer_best(void* context, void* markers) {
    // The result replaces whatever the caller's list held.
    Guarded([&] { As<MarkerList>(markers) = As<FrameBuffer>(context).Best(); });
}

void om_cyclic_buffer_last(void* context, void* markers) {
    Guarded([&] { As<MarkerList>(markers) = As<FrameBuffer>(context).Last(); });
}

void om_cyclic_buffer_reset(void* context) {
    Guarded([&] { As<FrameBuffer>(context).Reset(); });
}

void om_cyclic_buffer_resize(void* context, int32_t size) {
    Guarded([&] { As<FrameBuffer>(context).Resize(size); });
}

void* om_vector_sorter_create() {
    return Created([] { return new RowSorter; });
}

void om_vector_sorter_delete(void* context) {
    delete static_cast<RowSorter*>(context);
}

void om_vector_sorter_sort(void* context, void* detectedMarkers, void* sortedMarkers) {
    // The input is a marker list and the output a list of rows, so one handle cannot serve as
    // both.
    Guarded([&] { As<RowList>(sortedMarkers) = As<RowSorter>(context).Sort(As<MarkerList>(detectedMarkers)); });
}

float om_vector_sorter_get_row_height(void* context) {
    return Guarded(0.0f, [&] { return As<RowSorter>(context).RowHeight(); });
}

void om_vector_sorter_set_row_height(void* context, float rowHeight) {
    Guarded([&] { As<RowSorter>(context).SetRowHeight(rowHeight); });
}

// One sorter serves under both names: it undoes the perspective first, and follows the markers' vectors after that.
void* om_homographic_sorter_create() {
    // The handle is an ordinary RowSorter, so the functions of both names accept it.
    return om_vector_sorter_create();
}

void om_homographic_sorter_delete(void* context) {
    om_vector_sorter_delete(context);
}

void om_homographic_sorter_sort(void* context, void* detectedMarkers, void* sortedMarkers) {
    om_vector_sorter_sort(context, detectedMarkers, sortedMarkers);
}

float om_homographic_sorter_get_row_height(void* context) {
    return om_vector_sorter_get_row_height(context);
}

void om_homographic_sorter_set_row_height(void* context, float rowHeight) {
    om_vector_sorter_set_row_height(context, rowHeight);
}

void* om_cumulative_merger_create(const int32_t* coreIds, int32_t coreIdsSize, const int32_t* startingIds,
                                  int32_t startingIdsSize, const int32_t* endingIds, int32_t endingIdsSize) {
    // The sizes count different things: coreIdsSize counts ranges of two numbers each, while the
    // other two count single ids.
    return Created([&] {
        return new RowMerger(Ranges(coreIds, coreIdsSize), Singles(startingIds, startingIdsSize),
                             Singles(endingIds, endingIdsSize));
    });
}

void om_cumulative_merger_delete(void* context) {
    delete static_cast<RowMerger*>(context);
}

void om_cumulative_merger_merge(void* context, void* sortedMarkers, void* mergedMarkers) {
    Guarded([&] {
        // The output handle is resolved before the merge. In a single assignment the right side
        // would run first, and Merge would already have taken in the rows when a null output is
        // refused.
        RowList& merged = As<RowList>(mergedMarkers);
        merged = As<RowMerger>(context).Merge(As<RowList>(sortedMarkers));
    });
}

void om_cumulative_merger_reset(void* context) {
    Guarded([&] { As<RowMerger>(context).Reset(); });
}
