/*
 * Turns and compares directions and converts between them and grid steps, without keeping any
 * state.
 */
#include "quest/model/map/Utilities.h"

#include "quest/model/QuestException.h"

namespace QuestModel::Utilities {

using Utils::Direction;

Direction RotateRight(Direction direction) {
    return Utils::Turned(direction, 1);
}

Direction RotateLeft(Direction direction) {
    // Three quarter turns to the right end where one to the left would.
    return Utils::Turned(direction, 3);
}

Direction Rotate180(Direction direction) {
    return Utils::Turned(direction, 2);
}

Vector2Int Dir2Vec(Direction direction) {
    return Utils::StepOf(direction);
}

Direction Vec2Dir(Vector2Int vector) {
    if (vector.x != 0 && vector.y != 0) throw QuestException("Vector has to be horizontal or vertical");
    // Just the sign counts, not the length: (0, -3) gives South.
    if (vector.y != 0) return vector.y > 0 ? Direction::North : Direction::South;
    return vector.x > 0 ? Direction::East : Direction::West;
}

int GetAngle(Direction direction) {
    return Utils::AngleOf(direction);
}

bool AreParallel(Direction first, Direction second) {
    // Opposite directions count as parallel, so East goes with West.
    return first == second || first == Rotate180(second);
}

}  // namespace QuestModel::Utilities
