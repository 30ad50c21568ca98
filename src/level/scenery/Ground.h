#pragma once

#include <functional>

#include "engine/draw/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "level/file/LevelDefinition.h"
#include "level/scenery/Look.h"

/// The ending of a joined picture's name, such as "-nsw", for the neighbours of `tile` that it `joins`.
std::string JoinedSides(Vector2Int tile, const std::function<bool(Vector2Int)>& joins);

/// The light or the dark square of "ground", "water" or "deep".
Sprite SurfacePicture(const Look& look, const std::string& surface, Vector2Int tile);

/// The checker goes on over a path, so that its tiles can still be counted.
void AddCheckerOverWay(SceneObject& object, Vector2Int tile);

/// Makes the object the ground of one tile, joined to its neighbours, with a collider unless it is plain.
void FurnishTile(SceneObject& object, const Look& look, const BoardDefinition& board, Vector2Int tile);
/// Makes the object, at the origin, the slab that the tiles lie on: its rim, its front side and its shadow.
void FurnishFrame(SceneObject& object, const Look& look, const BoardDefinition& board);

/// A picture that covers all that a camera sees, behind everything else.
class Backdrop : public Graphic {
public:
    explicit Backdrop(Sprite sprite);

    void Draw(Pen& pen) override;

    Sprite sprite;
};
