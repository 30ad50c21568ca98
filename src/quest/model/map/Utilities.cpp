#include "quest/model/map/Utilities.h"

#include "quest/model/QuestException.h"

namespace QuestModel::Utilities {

using Utils::Direction;

namespace {

Direction TurnClockwise(Direction direction, int quarters) {
    return static_cast<Direction>((static_cast<int>(direction) + quarters) % 4);
}

}  // namespace

Direction RotateRight(Direction direction) {
    return TurnClockwise(direction, 1);
}

Direction RotateLeft(Direction direction) {
    return TurnClockwise(direction, 3);
}

Direction Rotate180(Direction direction) {
    return TurnClockwise(direction, 2);
}

Vector2Int Dir2Vec(Direction direction) {
    switch (direction) {
        case Direction::North: return {0, 1};
        case Direction::East: return {1, 0};
        case Direction::South: return {0, -1};
        default: return {-1, 0};
    }
}

Direction Vec2Dir(Vector2Int vector) {
    if (vector.x != 0 && vector.y != 0) throw QuestException("Vector has to be horizontal or vertical");
    if (vector.y != 0) return vector.y > 0 ? Direction::North : Direction::South;
    return vector.x > 0 ? Direction::East : Direction::West;
}

int GetAngle(Direction direction) {
    return (450 - 90 * static_cast<int>(direction)) % 360;
}

bool AreParallel(Direction first, Direction second) {
    return first == second || first == Rotate180(second);
}

}  // namespace QuestModel::Utilities
