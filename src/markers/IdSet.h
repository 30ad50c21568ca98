#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Vision {

/// Marker ids, as inclusive ranges.
class IdSet {
public:
    /// `bounds` holds the first and the last id of each range in turn.
    explicit IdSet(std::vector<std::int32_t> bounds) : bounds(std::move(bounds)) {}

    const std::vector<std::int32_t>& Bounds() const { return bounds; }
    bool IsEmpty() const { return bounds.empty(); }

    bool Contains(int id) const {
        for (std::size_t i = 0; i + 1 < bounds.size(); i += 2) {
            if (bounds[i] <= id && id <= bounds[i + 1]) return true;
        }
        return false;
    }

private:
    std::vector<std::int32_t> bounds;
};

}  // namespace Vision
