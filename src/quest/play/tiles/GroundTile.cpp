/*
 * Turns the quest map's terrain into a board and keeps the ground tiles' pictures in step with it.
 * Both go through TerrainAt, so board and tiles read the slots alike.
 */
#include "quest/play/tiles/GroundTile.h"

#include "engine/draw/Renderers.h"
#include "level/scenery/Ground.h"

using namespace QuestModel;

namespace {

// Any slot not named here counts as plain ground.
Terrain TerrainAt(const QuestMap& map, Vector2Int cell) {
    const SlotValue slot = map.GetTerrainTileAt(cell).GetSlot();
    if (slot == PlainSlot::Path) return Terrain::Path;
    if (slot == PlainSlot::Jetty) return Terrain::Jetty;
    if (slot == WaterSlot::Primary) return Terrain::Water;
    if (slot == WaterSlot::Secondary) return Terrain::Deep;
    return slot == HillSlot::Primary ? Terrain::Hill : Terrain::Ground;
}

}  // namespace

BoardDefinition BoardOf(const QuestMap& map) {
    BoardDefinition board;
    board.size = {map.GetCols(), map.GetRows()};
    // Goes row by row, so the cell (x, y) ends up at index y * size.x + x.
    for (int y = 0; y < board.size.y; ++y) {
        for (int x = 0; x < board.size.x; ++x) board.terrain.push_back(TerrainAt(map, {x, y}));
    }
    return board;
}

bool ShowsWater(const QuestMap& map, Vector2Int cell) {
    // The position is checked first, so neighbours beyond the edge count as dry.
    const auto isWater = [&](Vector2Int other) { return map.CheckPosition(other) && IsWater(TerrainAt(map, other)); };
    return isWater(cell) || (TerrainAt(map, cell) == Terrain::Jetty && !JoinedSides(cell, isWater).empty());
}

void GroundTile::BindQuestMapElement(QuestMap& map, const QuestMapElement&, Vector2Int cell) {
    if (isPaved) {
        AddCheckerOverWay(object, cell);
        // Listens to the whole map, since a jetty's water also depends on the cells around it.
        map.onTerrainTileChanged.Add(*this, [this, &map, cell] { Refresh(map, cell); });
    }
    Refresh(map, cell);
}

void GroundTile::Refresh(const QuestMap& map, Vector2Int cell) {
    const bool isWet = ShowsWater(map, cell);
    // Only a paved tile changes to water; others keep their own surface.
    object.Get<SpriteRenderer>().sprite = SurfacePicture(look, isPaved && isWet ? "water" : surface, cell);
    if (const Ref<SceneObject> shore = object.Child("Shore")) shore->SetActive(isWet);
}
