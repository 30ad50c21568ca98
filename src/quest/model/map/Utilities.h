#pragma once

#include "base/Direction.h"
#include "base/Geometry.h"

namespace QuestModel::Utilities {

Utils::Direction RotateRight(Utils::Direction direction);
Utils::Direction RotateLeft(Utils::Direction direction);
Utils::Direction Rotate180(Utils::Direction direction);

Vector2Int Dir2Vec(Utils::Direction direction);
/// Throws for a diagonal. The zero vector gives West.
Utils::Direction Vec2Dir(Vector2Int vector);

/// Degrees, anticlockwise from East.
int GetAngle(Utils::Direction direction);
bool AreParallel(Utils::Direction first, Utils::Direction second);

}  // namespace QuestModel::Utilities
