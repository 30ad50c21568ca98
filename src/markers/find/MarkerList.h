#pragma once

#include <vector>

#include "markers/Frame.h"

namespace Vision {

struct Marker {
    int id;
    Quad corners;
    float misfit = 0;  ///< How far the picture strays from the marker's cells, as a share of what is allowed.
};

/// The markers of one frame, and the flat arrays in which the C interface reports them.
class MarkerList {
public:
    MarkerList() = default;

    MarkerList(std::vector<Marker> found, FrameShape shape) : markers(std::move(found)), shape(shape) {
        for (const Marker& marker : markers) {
            ids.push_back(marker.id);
            shape.AppendVertices(marker.corners, vertices);
        }
    }

    const std::vector<Marker>& Markers() const { return markers; }
    const FrameShape& Shape() const { return shape; }
    const std::vector<std::int32_t>& Ids() const { return ids; }
    const std::vector<float>& Vertices() const { return vertices; }

private:
    std::vector<Marker> markers;
    FrameShape shape;
    std::vector<std::int32_t> ids;
    std::vector<float> vertices;
};

}  // namespace Vision
