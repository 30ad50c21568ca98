/*
 * Measures the board by its furthest tile and rings it with four long colliders just outside,
 * which together count as one obstacle.
 */
#include "level/board/MapCollider.h"

#include <glm/common.hpp>

#include "engine/scene/Collider.h"
#include "level/board/RaycastInteraction.h"

namespace {

constexpr Vector2 kRow{100, 1};
constexpr Vector2 kColumn{1, 100};

}  // namespace

Vector2 BoardSize(const SceneObject& tiles) {
    // Starting from -1 makes a board without tiles 0 by 0, while a furthest tile at (7, 4) gives 8
    // by 5.
    Vector2 last(-1);
    for (const SceneObject* tile : tiles.Children()) last = glm::max(last, Vector2(tile->transform.Position()));
    return last + 1.0f;
}

void MapCollider::OnFirstFrame() {
    const Vector2 size = BoardSize(object);
    for (Collider* old : object.GetAll<Collider>()) old->DestroyComponent();
    object.Add<Collider>(kRow, Vector2(-1, -1));
    object.Add<Collider>(kColumn, Vector2(-1, -1));
    object.Add<Collider>(kRow, Vector2(-1, size.y));
    object.Add<Collider>(kColumn, Vector2(size.x, -1));
    object.Add<RaycastInteraction>().isObstacle = true;
}
