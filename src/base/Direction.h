#pragma once

#include "base/Geometry.h"

namespace Utils {

/// A way across the board, on which x grows to the East and y to the North. The numbers are stored in quests.
enum class Direction { North, East, South, West };

constexpr Direction Turned(Direction direction, int quartersToTheRight) {
    return Direction((int(direction) + quartersToTheRight) % 4);
}

constexpr Vector2Int StepOf(Direction direction) {
    constexpr Vector2Int kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return kSteps[int(direction)];
}

/// Degrees, anticlockwise from East.
constexpr int AngleOf(Direction direction) {
    return (5 - int(direction)) % 4 * 90;
}

}  // namespace Utils
