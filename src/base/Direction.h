#pragma once

namespace Utils {

/// A way across the board, on which x grows to the East and y to the North. The numbers are stored in quests.
enum class Direction { North, East, South, West };

}  // namespace Utils
