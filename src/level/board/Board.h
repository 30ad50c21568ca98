#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Direction.h"
#include "engine/scene/Component.h"
#include "language/Orders.h"

class Beaver;
class RaycastInteraction;

/// The geometry of a board, and the query by which everything examines it. A tile is one unit, with its centre at
/// whole coordinates. Plain ground has no collider.
namespace Board {

/// How much higher everything on a hill stands.
inline constexpr float kHillOffset = 0.2f;

/// The objects whose colliders cover a point.
class Hits {
public:
    explicit Hits(Vector2 point);

    /// Plain ground: not even a collider without properties.
    bool IsEmpty() const { return colliderCount == 0; }
    bool Any(bool RaycastInteraction::*property) const;

    int colliderCount = 0;
    /// Those of them that have properties.
    std::vector<Ref<RaycastInteraction>> objects;
};

/// The tile that a position is on, without the lift of a hill.
Vector2 TileOf(Vector2 position);
Vector2 Step(Utils::Direction direction);
/// Where a direction parameter such as LEFT points, for one who has that facing. Any other parameter is the facing.
Utils::Direction Towards(Utils::Direction facing, std::optional<Orders> parameter);
/// The step to the tile that the parameter names: none for HERE.
Vector2 StepTowards(Utils::Direction facing, std::optional<Orders> parameter);

/// A leap waits, crosses in the middle of its time, and waits again.
enum class Gait { Walk, Leap };

/// What the hero comes to stand on.
struct Landing {
    Ref<Beaver> beaver;
    bool onHill = false;

    /// Where he then is, on that tile.
    Vector2 On(Vector2 tile) const { return tile + Vector2(0, onHill ? kHillOffset : 0); }
};

/// Nothing when the hero cannot enter the tile in that gait.
std::optional<Landing> FindLanding(const Hits& hits, Gait gait);

/// Moves the object from where it is, and leaves it exactly on `end`.
Routine Travel(Transform& traveller, Vector2 end, float seconds, Gait gait = Gait::Walk);

}  // namespace Board
