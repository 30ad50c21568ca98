#pragma once

#include <stdint.h>

// The C interface of the marker library; docs/markers.md tells what stands behind it.
//
// - Enumerations are those of markers/Types.h. A range is two int32, first and last id; `size` counts ranges.
// - A getter's array belongs to its object, and is valid until that object is next written to or deleted.
// - No exception leaves the library. A call with a null handle or a senseless argument is refused: `create` gives
//   null, `detect` and `scan` see nothing and give -1, a getter gives nothing, and any other call has no effect.
#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

void* om_detector_create(int32_t type, int32_t mode);
void* om_detector_create_with_allowed_ids(int32_t type, int32_t mode, const int32_t* allowedIds, int32_t size);
void* om_detector_create_with_allowed_and_forbidden_ids(int32_t type, int32_t mode, const int32_t* allowedIds,
                                                        int32_t allowedIdsSize, const int32_t* forbiddenIds,
                                                        int32_t forbiddenIdsSize);
void om_detector_delete(void* context);
int32_t om_detector_detect(void* context, const uint8_t* data, int32_t width, int32_t height, int32_t lineOrder,
                           int32_t pixelformat, void* markersList);
int32_t om_detector_get_detection_mode(void* context);
void om_detector_set_detection_mode(void* context, int32_t mode);
int32_t om_detector_get_marker_type_id(void* context);
void om_detector_set_marker_type_id(void* context, int32_t type);
void om_detector_get_allowed_ids(void* context, const int32_t** allowedIdsPtr, int32_t* size);
void om_detector_set_allowed_ids(void* context, const int32_t* allowedIds, int32_t size);
void om_detector_get_forbidden_ids(void* context, const int32_t** forbiddenIdsPtr, int32_t* size);
void om_detector_set_forbidden_ids(void* context, const int32_t* forbiddenIds, int32_t size);

void* om_markers_list_create(void);
void om_markers_list_delete(void* context);
void om_markers_list_get_ids(void* context, const int32_t** idsPtr, int32_t* size);
/// `size` counts (x, y) points, four for each marker.
void om_markers_list_get_vertices(void* context, const float** verticesPtr, int32_t* size);

void* om_markers_lists_list_create(void);
void om_markers_lists_list_delete(void* context);
/// All ids, row after row, and the length of each row.
void om_markers_lists_list_get_ids(void* context, const int32_t** idsPtr, int32_t* idsSize, const int32_t** sizesPtr,
                                   int32_t* sizesSize);

void* om_cyclic_buffer_create(int32_t size);
void om_cyclic_buffer_delete(void* context);
void om_cyclic_buffer_add(void* context, void* markers);
void om_cyclic_buffer_best(void* context, void* markers);
void om_cyclic_buffer_last(void* context, void* markers);
void om_cyclic_buffer_reset(void* context);
void om_cyclic_buffer_resize(void* context, int32_t size);

void* om_vector_sorter_create(void);
void om_vector_sorter_delete(void* context);
void om_vector_sorter_sort(void* context, void* detectedMarkers, void* sortedMarkers);
float om_vector_sorter_get_row_height(void* context);
void om_vector_sorter_set_row_height(void* context, float rowHeight);

void* om_homographic_sorter_create(void);
void om_homographic_sorter_delete(void* context);
void om_homographic_sorter_sort(void* context, void* detectedMarkers, void* sortedMarkers);
float om_homographic_sorter_get_row_height(void* context);
void om_homographic_sorter_set_row_height(void* context, float rowHeight);

void* om_cumulative_merger_create(const int32_t* coreIds, int32_t coreIdsSize, const int32_t* startingIds,
                                  int32_t startingIdsSize, const int32_t* endingIds, int32_t endingIdsSize);
void om_cumulative_merger_delete(void* context);
void om_cumulative_merger_merge(void* context, void* sortedMarkers, void* mergedMarkers);
void om_cumulative_merger_reset(void* context);

/// `grid_field_size` is the side of a cell in the straightened picture, in pixels; `threshold` is the least likeness,
/// up to 1, between a cell and a token's picture.
void* om_basic_map_scanner_create(int32_t grid_field_size, float threshold);
void om_basic_map_scanner_delete(void* scanner);
void om_basic_map_scanner_add_token_image(void* scanner, int32_t type, const uint8_t* data, int32_t width,
                                          int32_t height, int32_t lineOrder, int32_t pixelformat);
/// Returns the number of tokens seen in this picture.
int32_t om_basic_map_scanner_scan(void* scanner, const uint8_t* data, int32_t width, int32_t height, int32_t lineOrder,
                                  int32_t pixelformat, void* currentTokensList, void* allTokensList, void* markersList);
void om_basic_map_scanner_reset(void* scanner);
float om_basic_map_scanner_get_threshold(void* scanner);
void om_basic_map_scanner_set_threshold(void* scanner, float threshold);

void* om_basic_tokens_list_create(void);
void om_basic_tokens_list_delete(void* basic_tokens_list);
void om_basic_tokens_list_get_btts(void* basic_tokens_list, const int32_t** typesPtr, int32_t* size);
/// `size` counts (column, row) pairs.
void om_basic_tokens_list_get_positions(void* basic_tokens_list, const int32_t** positionsPtr, int32_t* size);
void om_basic_tokens_list_get_orientations(void* basic_tokens_list, const int32_t** orientationsPtr, int32_t* size);
/// `size` counts (x, y) points, four for each token. The gathered board has none.
void om_basic_tokens_list_get_vertices(void* basic_tokens_list, const float** verticesPtr, int32_t* size);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
