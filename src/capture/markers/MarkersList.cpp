/*
 * Reads markers and rows of ids from list objects of the library and rebuilds them from flat
 * arrays. Markers come as ids and corners, joined by index; rows come as one run of ids and the
 * length of each row. The results are copies, so they outlive the list objects.
 */
#include "capture/markers/MarkersList.h"

#include "capture/markers/NativeCall.h"

namespace Orvani::Markers {

MarkersList::MarkersList() : NativeObject(NATIVE(om_markers_list_create)(), RELEASE(om_markers_list_delete)) {}

std::vector<int> MarkersList::Ids() const {
    return ReadArray(NATIVE(om_markers_list_get_ids), NativeContext());
}

std::vector<Quad> MarkersList::Vertices() const {
    return repackVertices(ReadArray(NATIVE(om_markers_list_get_vertices), NativeContext(), 2));
}

std::vector<Marker> MarkersList::Markers() const {
    const std::vector<int> ids = Ids();
    const std::vector<Quad> quads = Vertices();
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < std::min(ids.size(), quads.size()); ++i) markers.push_back({ids[i], quads[i]});
    return markers;
}

std::vector<Quad> MarkersList::repackVertices(const std::vector<float>& numbers) {
    // Eight numbers make a quad: 20 numbers give 2 quads, and the last 4 are left out.
    std::vector<Quad> quads(numbers.size() / 8);
    const float* next = numbers.data();
    for (Quad& quad : quads) {
        for (Vector2& corner : quad) {
            corner = {next[0], next[1]};
            next += 2;
        }
    }
    return quads;
}

MarkersListsList::MarkersListsList()
    : NativeObject(NATIVE(om_markers_lists_list_create)(), RELEASE(om_markers_lists_list_delete)) {}

std::vector<std::vector<int>> MarkersListsList::Ids() const {
    const int32_t* ids = nullptr;
    const int32_t* lengths = nullptr;
    int32_t idCount = 0;
    int32_t rowCount = 0;
    // ReadArray does not fit here, because this getter hands out two arrays at once.
    NATIVE(om_markers_lists_list_get_ids)(NativeContext(), &ids, &idCount, &lengths, &rowCount);
    return repackIds({ids, ids + idCount}, {lengths, lengths + rowCount});
}

std::vector<std::vector<int>> MarkersListsList::repackIds(const std::vector<int>& ids,
                                                          const std::vector<int>& lengths) {
    std::vector<std::vector<int>> rows;
    auto begin = ids.begin();
    for (int length : lengths) {
        // The clamp keeps a row within the ids that are left, and turns a negative length into an
        // empty row. Ids 5, 6, 7 with lengths 2, -1, 4 give the rows 5 6, nothing, and 7.
        const auto end = begin + std::clamp<std::ptrdiff_t>(length, 0, ids.end() - begin);
        rows.emplace_back(begin, end);
        begin = end;
    }
    return rows;
}

}  // namespace Orvani::Markers
