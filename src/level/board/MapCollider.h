#pragma once

#include "engine/scene/SceneObject.h"

/// The columns and rows of the board whose tiles are the children of `tiles`.
Vector2 BoardSize(const SceneObject& tiles);

/// Fences the board in with an obstacle, when it starts. The board's tiles are the children of its object.
class MapCollider : public Component {
private:
    void OnFirstFrame() override;
};
