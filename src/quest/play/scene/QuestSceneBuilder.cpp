/*
 * Makes scene objects from the templates of the quest's environment: one for each terrain cell,
 * one or more for each map object and a hidden one for each inventory item. It remembers which
 * instances belong to which map object, so that they can be found, removed or rebuilt later. Each
 * new instance is handed its model through the aware interfaces on its components. When the
 * builder follows the quest, events of the map call the same rebuild methods for just the tile or
 * object concerned.
 */
#include "quest/play/scene/QuestSceneBuilder.h"

#include "base/Log.h"
#include "base/Text.h"
#include "level/board/Characters.h"
#include "level/rules/WinConditions.h"
#include "level/scenery/Ground.h"
#include "quest/model/QuestException.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/tiles/GroundTile.h"
#include "quest/play/tiles/QuestMapObjectTile.h"

namespace QuestModel {

QuestSceneBuilder& QuestSceneBuilder::AddTo(SceneObject& root, bool withFrame) {
    auto& builder = root.Add<QuestSceneBuilder>();
    if (withFrame) builder.frameContainer = root.AddChild("Frame");
    builder.tilesContainer = root.AddChild("TilesContainer");
    builder.objectsContainer = root.AddChild("ObjectsContainer");
    builder.inventoryContainer = root.AddChild("InventoryContainer");
    return builder;
}

void QuestSceneBuilder::SetQuest(Quest& value, bool followQuestChanges) {
    quest = value;
    // The subscriptions below belong to this owner, so dropping it ends those of the previous
    // quest, even if the new one is not to be followed.
    following.reset();
    if (!followQuestChanges) return;

    const Tracked& owner = following.emplace();
    QuestMap& map = GetQuestMap();
    map.onTerrainTileChanged.Add(owner, [this](Vector2Int cell) { RebuildTerrainTile(cell); });
    map.onObjectAdded.Add(owner, [this](const ObjectPtr& added) { RebuildObject(added); });
    map.onObjectRemoved.Add(owner, [this](const ObjectPtr& removed) { RemoveObject(removed); });
    map.onObjectSizeChanged.Add(owner, [this](const ObjectPtr& resized) {
        // A map goes on reporting the objects that have left it.
        if (resized->GetQuestMap()) RebuildObject(resized);
    });
}

QuestMap& QuestSceneBuilder::GetQuestMap() const {
    if (!quest) throw QuestException("");
    return quest->GetQuestMap();
}

// The order matters: the inventory and the win conditions both look for the player among the built
// objects, and the win conditions also collect instances that must exist by then.
void QuestSceneBuilder::BuildAll() {
    BuildTerrain();
    BuildObjects();
    BuildInventory();
    UpdateWinConditions();
}

void QuestSceneBuilder::BuildTerrain() {
    tilesContainer->DestroyChildren();
    for (Vector2Int cell : GetQuestMap().GetArea().Cells()) BuildTerrainTile(cell);
    BuildFrame();
}

void QuestSceneBuilder::BuildFrame() {
    if (!frameContainer) return;
    frameContainer->DestroyChildren();
    FurnishFrame(*frameContainer, GetQuestEnvironment().look, BoardOf(GetQuestMap()));
}

void QuestSceneBuilder::BuildObjects() {
    // Inventory items are recorded in the same table, so this forgets them too, and the hero is
    // built anew. `BuildInventory` therefore has to follow, as it does in `BuildAll`.
    questMapObjectsGOs.clear();
    objectsContainer->DestroyChildren();
    for (const ObjectPtr& mapObject : GetQuestMap().GetAllObjects()) BuildObject(mapObject);
}

void QuestSceneBuilder::BuildInventory() {
    const Ref<Vorrin> hero = FindPlayer();
    // The hero's list is emptied before the instances it refers to are destroyed, then refilled in
    // the order of the quest's inventory.
    if (hero) hero->inventory.clear();
    inventoryContainer->DestroyChildren();
    for (const ObjectPtr& item : quest->GetInventory().GetAllItems()) {
        SceneObject& instance = BuildInventoryObject(item);
        if (hero) hero->inventory.emplace_back(instance);
    }
}

void QuestSceneBuilder::UpdateWinConditions() {
    if (!winConditionsComponent) return;
    WinConditions& judge = *winConditionsComponent;
    judge.player = FindPlayer();
    judge.objects = FindRequiredQuestMapObjectGOs();
    // An empty list switches its condition off. With two required objects and no final
    // destination, the judge checks the objects and ignores the position.
    judge.checkObjectsFlag = !judge.objects.empty();
    judge.positions = FindFinalDestinationQuestMapObjectGOs();
    judge.checkPositionFlag = !judge.positions.empty();
}

SceneObject& QuestSceneBuilder::BuildTerrainTile(Vector2Int cell) {
    return InstantiatePrefab(*tilesContainer, cell, GetQuestMap().GetTerrainTileAt(cell), nullptr);
}

void QuestSceneBuilder::RemoveTerrainTile(Vector2Int cell) {
    for (SceneObject* tile : tilesContainer->Children()) {
        // Tiles are not recorded by cell, so they are found by their place. Only x and y are
        // compared; a tile's depth does not matter.
        if (Vector2(tile->transform.localPosition) == Vector2(cell)) tile->DestroyNow();
    }
}

void QuestSceneBuilder::RebuildTerrainTile(Vector2Int cell) {
    RemoveTerrainTile(cell);
    BuildTerrainTile(cell);
    // The slab is furnished for the board as a whole, so a change to one cell means making it
    // again.
    BuildFrame();
}

void QuestSceneBuilder::BuildObject(const ObjectPtr& mapObject) {
    const bool hasCells =
        mapObject->IsInstanceOf(ElementClass::Conveyor) || mapObject->IsInstanceOf(ElementClass::Track);
    hasCells ? BuildMultiTiledObject(mapObject) : BuildSingleTiledObject(mapObject);
}

void QuestSceneBuilder::BuildSingleTiledObject(const ObjectPtr& mapObject) {
    InstantiatePrefab(*objectsContainer, mapObject->GetPosition(), *mapObject, mapObject);
}

// A belt over the cells (2, 1) to (4, 1) becomes three instances. All are recorded under the same
// map object, but each is bound with its own cell.
void QuestSceneBuilder::BuildMultiTiledObject(const ObjectPtr& mapObject) {
    for (Vector2Int cell : mapObject->GetBoundaries().Cells()) {
        InstantiatePrefab(*objectsContainer, cell, *mapObject, mapObject);
    }
}

SceneObject& QuestSceneBuilder::BuildInventoryObject(const ObjectPtr& item) {
    // An item may still have an instance on the board or a record from an earlier build. Both go
    // first, so that it ends up with exactly one.
    RemoveObject(item);
    SceneObject& instance = InstantiatePrefab(*inventoryContainer, {0, 0}, *item, item);
    instance.SetActive(false);
    return instance;
}

// Works on a copy of the list and erases the record last. The check for null passes over instances
// that went with their container, as in `BuildInventory`.
void QuestSceneBuilder::RemoveObject(const ObjectPtr& mapObject) {
    for (const Ref<SceneObject>& instance : FindQuestMapObjectGOs(mapObject)) {
        if (instance) instance->DestroyNow();
    }
    questMapObjectsGOs.erase(mapObject);
}

// Serves added objects as well as resized ones: removing first keeps an object that is already
// built from appearing twice, and for an object without instances it does nothing.
void QuestSceneBuilder::RebuildObject(const ObjectPtr& mapObject) {
    RemoveObject(mapObject);
    BuildObject(mapObject);
}

SceneObject& QuestSceneBuilder::InstantiatePrefab(SceneObject& parent, Vector2Int cell, const QuestMapElement& element,
                                                  const ObjectPtr& mapObject) {
    const Template prefab = GetQuestEnvironment().GetPrefabForQuestMapElement(element);
    if (!prefab)
        Log::Error(Text::Format("No prefab for: {0} {1}", GetClassName(element.GetClass()), element.GetSlotName()));
    SceneObject& instance = prefab.Instantiate(parent);
    instance.transform.SetLocalPosition(cell);

    // Terrain comes with a null object, so it is neither recorded nor bound as an object. A map
    // object gets both kinds of binding, this one first.
    if (mapObject) {
        // The instance is placed and recorded before anything is bound, so a component can already
        // find it through the builder during the call.
        questMapObjectsGOs[mapObject].emplace_back(instance);
        instance.Add<GenericQuestMapObjectTile>();
        for (auto* aware : instance.GetAll<IQuestMapObjectAware>())
            aware->BindQuestMapObject(*this, *quest, mapObject, cell);
    }
    for (auto* aware : instance.GetAll<IQuestMapElementAware>())
        aware->BindQuestMapElement(GetQuestMap(), element, cell);
    return instance;
}

QuestSceneBuilder::Instances QuestSceneBuilder::FindQuestMapObjectGOs(const ObjectPtr& mapObject) const {
    const auto found = questMapObjectsGOs.find(mapObject);
    return found == questMapObjectsGOs.end() ? Instances() : found->second;
}

// Keeps the order of the given objects. One that is not built adds nothing, so the result may be
// shorter than the list, or longer where an object spans several cells.
QuestSceneBuilder::Instances QuestSceneBuilder::InstancesOf(const ObjectList& mapObjects) const {
    Instances all;
    for (const ObjectPtr& mapObject : mapObjects)
        std::ranges::copy(FindQuestMapObjectGOs(mapObject), std::back_inserter(all));
    return all;
}

QuestSceneBuilder::Instances QuestSceneBuilder::FindRequiredQuestMapObjectGOs() const {
    return InstancesOf(GetQuestMap().FindRequiredObjects());
}

QuestSceneBuilder::Instances QuestSceneBuilder::FindFinalDestinationQuestMapObjectGOs() const {
    return InstancesOf(GetQuestMap().FindFinalDestinationObjects());
}

// Searches the objects' container only, and only what is built: before `BuildObjects` there is no
// player to find.
Ref<Vorrin> QuestSceneBuilder::FindPlayer() const {
    return objectsContainer->FindInChildren<Vorrin>();
}

}  // namespace QuestModel
