#pragma once

#include "base/Direction.h"
#include "quest/model/map/QuestMapObject.h"

/// An object that is on no map yet, and where it is to stand.
struct Placement {
    QuestModel::RectInt Footprint() const { return object->GetBoundariesRelativeTo(position); }

    QuestModel::ObjectPtr object;
    Vector2Int position;
};

/// The editor's arithmetic of cells. The board lies at the world's origin, so cell (x, y) has its middle at (x, y).
/// Conveyors and tracks, which are drawn to size, are the "big objects".
namespace EditHelper {

/// The cell of a point of the world, which may lie off the board.
Vector2Int GetGridCoordinates(Vector2 point);

bool IsBigObject(QuestModel::ElementClass type);
/// The cell of its footprint that is farthest from its position.
Vector2Int GetObjectEndCorner(const QuestModel::QuestMapObject& object);
/// The way from `start` to `end` along the longer axis, or `startDirection` where neither is longer.
Utils::Direction GetBigObjectDirection(Vector2Int start, Vector2Int end, Utils::Direction startDirection);

// These give a big object like `pattern`, with its lever and its state, in another shape; or nothing where there is no
// such shape. Whether it fits on a map is another question.

/// Drawn from one corner to the opposite one. A square runs from side to side, unless it `standsUpright`.
std::optional<Placement> Draw(const QuestModel::QuestMapObject& pattern, Vector2Int start, Vector2Int end,
                              bool standsUpright = false);
/// On the same cells, the other way round.
std::optional<Placement> Flip(const QuestModel::QuestMapObject& pattern);
/// With its start, or else its end, pulled to `cell` while the other stays at `fixed`. A track stops at three lanes,
/// and keeps its direction while it is square.
std::optional<Placement> Resize(const QuestModel::QuestMapObject& pattern, Vector2Int fixed, Vector2Int cell,
                                bool pullsStart);

}  // namespace EditHelper
