#pragma once

#include <array>
#include <vector>

#include "base/Geometry.h"
#include "capture/markers/NativeObject.h"

namespace Orvani::Markers {

/// Four corners in the pixels of a frame, from the thing's own top left by way of its top right. Rows count as they
/// lay in the buffer: from the bottom, for a frame out of a `BottomUpBuffer`.
using Quad = std::array<Vector2, 4>;

struct Marker {
    int Id = 0;
    Quad Vertices;
};

/// The markers of one frame. Every read asks the library again and builds a new list.
class MarkersList : public NativeObject {
public:
    MarkersList();

    std::vector<int> Ids() const;
    std::vector<Quad> Vertices() const;
    std::vector<Marker> Markers() const;

    /// From x, y pairs; numbers that make no whole quad are dropped.
    static std::vector<Quad> repackVertices(const std::vector<float>& numbers);
};

/// Rows of marker ids, from the top down and from left to right.
class MarkersListsList : public NativeObject {
public:
    MarkersListsList();

    std::vector<std::vector<int>> Ids() const;

private:
    static std::vector<std::vector<int>> repackIds(const std::vector<int>& ids, const std::vector<int>& lengths);
};

}  // namespace Orvani::Markers
