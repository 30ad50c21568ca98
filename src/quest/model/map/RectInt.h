#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Geometry.h"

namespace QuestModel {

/// A block of cells: x runs from `XMin` to `XMax` - 1, and y likewise.
class RectInt {
public:
    /// A negative width or height reaches back from (x, y).
    RectInt(int x, int y, int width, int height)
        : xMin(std::min(x, x + width)),
          yMin(std::min(y, y + height)),
          xMax(std::max(x, x + width)),
          yMax(std::max(y, y + height)) {}

    /// From one corner cell to the opposite one, both included.
    static RectInt Spanning(Vector2Int corner, Vector2Int opposite) {
        return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(corner.x - opposite.x) + 1,
                std::abs(corner.y - opposite.y) + 1};
    }

    int XMin() const { return xMin; }
    int YMin() const { return yMin; }
    int XMax() const { return xMax; }
    int YMax() const { return yMax; }
    int Width() const { return xMax - xMin; }
    int Height() const { return yMax - yMin; }

    bool Contains(Vector2Int cell) const { return cell.x >= xMin && cell.x < xMax && cell.y >= yMin && cell.y < yMax; }
    bool Overlaps(const RectInt& other) const {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }

    /// Column by column from the West, each from the South.
    std::vector<Vector2Int> Cells() const {
        std::vector<Vector2Int> cells;
        for (int x = xMin; x < xMax; ++x) {
            for (int y = yMin; y < yMax; ++y) cells.emplace_back(x, y);
        }
        return cells;
    }

    bool operator==(const RectInt&) const = default;

private:
    int xMin;
    int yMin;
    int xMax;
    int yMax;
};

}  // namespace QuestModel
