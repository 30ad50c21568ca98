/*
 * Binds an instance to its map object and quest, and then lets the derived tile subscribe to what
 * it needs. Binding must come first, since the other methods read the object and the map that it
 * stores. The generic tile puts the instance on its cell, and does so again when terrain, position
 * or the objects on the map change. CopyPositionToModel carries a move the other way.
 */
#include "quest/play/tiles/QuestMapObjectTile.h"

#include "engine/draw/Renderers.h"
#include "level/board/Board.h"
#include "level/board/RaycastInteraction.h"
#include "level/orders/Commander.h"
#include "quest/play/scene/QuestSceneBuilder.h"

using namespace QuestModel;

// The offset is taken once, so that GetTilePosition follows the object when it moves: cell (5, 3)
// of an object at (4, 3) keeps the offset (1, 0).
void AbstractQuestMapObjectTile::BindQuestMapObject(QuestSceneBuilder& builder, Quest& boundQuest,
                                                    const ObjectPtr& mapObject, Vector2Int tilePosition) {
    questSceneBuilder = builder;
    quest = boundQuest;
    questMap = boundQuest.GetQuestMap();
    questMapObject = mapObject;
    // The position of what is in the backpack means nothing.
    if (mapObject->GetQuestMap()) tileOffset = tilePosition - mapObject->GetPosition();
    // Comes last, because the overrides read the fields set above.
    OnQuestMapObjectBound();
}

RaycastInteraction& AbstractQuestMapObjectTile::Properties() const {
    return object.Get<RaycastInteraction>();
}

void AbstractQuestMapObjectTile::AfterEachOrder(std::function<void()> listener) {
    if (const Ref<Commander> commander = Commander::Find()) commander->onOrderExecution.Add(*this, std::move(listener));
}

void AbstractQuestMapObjectTile::CopyPositionToModel() {
    const Vector2Int cell(Board::TileOf(transform.localPosition));
    // The cell is compared with the object's own position, without the tile's offset, so this
    // suits objects of a single cell.
    if (questMapObject->GetQuestMap() && cell != questMapObject->GetPosition()) questMapObject->ForceMoveTo(cell);
}

void GenericQuestMapObjectTile::OnQuestMapObjectBound() {
    questMap->onTerrainTileChanged.Add(this, &GenericQuestMapObjectTile::RefreshPosition);
    questMapObject->onPositionChanged.Add(this, &GenericQuestMapObjectTile::RefreshPosition);
    // What is put down may come to lie on a hill, and a bridge may lift the hero.
    questMap->onObjectAdded.Add(this, &GenericQuestMapObjectTile::RefreshPosition);
    RefreshPosition();
}

void GenericQuestMapObjectTile::RefreshPosition() {
    if (!questMapObject->GetQuestMap()) return;
    const bool isOnHill = questMapObject->GetTerrainLevel() == TerrainLevel::Hill;
    for (auto* picture : object.FindAllInChildren<SpriteRenderer>(Search::All)) {
        using enum SortingLayer;
        SortingLayer& layer = picture->sorting.layer;
        // Pictures on other layers keep theirs. One that began in BottomOfObstacles goes over to
        // one of the other two and is not put back.
        if (layer == BottomOfObstacles || layer == Objects || layer == ObjectsOnHills) {
            layer = isOnHill ? ObjectsOnHills : Objects;
        }
    }
    // On a hill the cell (2, 3) is shown at (2, 3.15); the model's cell stays whole.
    transform.SetLocalPosition(Vector2(GetTilePosition()) + Vector2(0, isOnHill ? kHillLift : 0));
    // Or a conveyor would push the hero up any hill that has something passable on it.
    if (auto* properties = object.TryGet<RaycastInteraction>()) properties->isHill = isOnHill;
}
