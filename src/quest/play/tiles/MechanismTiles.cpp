/*
 * Ties the level's mechanisms to the quest's model. Binding a tile subscribes it to the model's
 * changes, and Refresh copies the state into the level's components and sprites; switches and
 * islands also report back what happens in play. Conveyors and teleports look up their partners
 * through the scene builder, so the link is made only when the partner's object can be found
 * there.
 */
#include "quest/play/tiles/MechanismTiles.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Renderers.h"
#include "level/board/Mechanisms.h"
#include "level/board/RaycastInteraction.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "quest/play/tiles/ObjectTiles.h"

using namespace QuestModel;

namespace {

/// Each lever has its own corner of a conveyor.
Vector2Int MarkerCell(const RectInt& cells, ActivatorSlot slot) {
    using enum ActivatorSlot;
    // The maximum lies one past the last cell. For columns from 2 up to a maximum of 5, levers A
    // and C use column 4, and B and D column 2.
    return {slot == A || slot == C ? cells.XMax() - 1 : cells.XMin(),
            slot == A || slot == B ? cells.YMin() : cells.YMax() - 1};
}

const Sprite& TextureOf(const RaycastInteraction& sheet, bool isOn) {
    return isOn ? sheet.ActivatedTexture : sheet.DeactivatedTexture;
}

}  // namespace

void QuestMapSwitchTile::OnQuestMapObjectBound() {
    // The link runs both ways: the model's change redraws the tile, and the switch's events write
    // the new state to the model.
    Follow(Model().onStateChanged, &QuestMapSwitchTile::Refresh);
    Properties().onActivated.Add(*this, [this] { Model().SetIsActivated(true); });
    Properties().onDeactivated.Add(*this, [this] { Model().SetIsActivated(false); });
}

void QuestMapActivableCheckpointTile::Refresh() {
    // The template changes its top on the state's event.
    Properties().SetCheckedOrPicked(Model().IsActivated());
    object.Child("Base")->Get<SpriteRenderer>().sprite = TextureOf(Properties(), Model().IsActivated());
}

void QuestMapActivatorTile::Refresh() {
    // Sets the field directly, while the checkpoint above uses the setter for the sake of its
    // event.
    Properties().isCheckedOrPicked = Model().IsActivated();
    object.Get<Animator>().SetBool("IsOn", Model().IsActivated());
    // A thumbnail is drawn before any animator runs.
    object.Get<SpriteRenderer>().sprite = TextureOf(Properties(), Model().IsActivated());
}

void QuestMapConveyorTile::OnQuestMapObjectBound() {
    Follow(Model().onStateChanged, &QuestMapConveyorTile::Refresh);
    // A lever that is removed ends the link without a word.
    questMap->onChange.Add(this, &QuestMapConveyorTile::RefreshMarker);
}

void QuestMapConveyorTile::Refresh() {
    Conveyor& belt = object.Get<Conveyor>();
    belt.direction = Model().GetDirection();
    belt.isEnabled = Model().IsInitiallyActivated();
    // Comes after the direction and the enabled flag, which it has to take into account.
    belt.UpdateState();
    object.Get<SpriteRenderer>().sprite = TextureOf(Properties(), belt.isEnabled);
    ObserveActivator();
    RefreshMarker();
}

void QuestMapConveyorTile::ObserveActivator() {
    const auto levers = questSceneBuilder->FindQuestMapObjectGOs(Model().GetActivator());
    if (levers.empty()) return;
    auto& observers = levers.front()->Get<Observable>().observers;
    const Ref<Observer> own = object.Get<DumpObserver>();
    // Refresh runs at each change of state, so without this test the belt would be added to the
    // lever's observers again and again.
    if (std::ranges::count(observers, own) == 0) observers.push_back(own);
}

void QuestMapConveyorTile::RefreshMarker() {
    auto& linkedActivatorMarker = object.Child("Marker")->Get<SpriteRenderer>();
    // Cleared first, so that a belt without a lever, and each cell but the lever's corner, stays
    // blank.
    linkedActivatorMarker.sprite = {};
    // Undoes the belt's own rotation to keep the marker upright.
    linkedActivatorMarker.transform.rotation = -transform.rotation;
    if (!Model().HasActivator()) return;
    const auto slot = Model().GetActivator()->GetSlot().As<ActivatorSlot>();
    if (GetTilePosition() == MarkerCell(Model().GetBoundaries(), slot)) {
        linkedActivatorMarker.sprite = quest->GetQuestEnvironment().GetActivatorMarkerSprite(slot);
    }
}

void QuestMapIslandTile::OnQuestMapObjectBound() {
    object.Get<Trampoline>().onDeactivate.Add(this, &QuestMapIslandTile::DestroyIsland);
    // A beaver may have pushed it.
    AfterEachOrder([this] { CopyPositionToModel(); });
}

void QuestMapIslandTile::DestroyIsland() {
    // Held in a local before the removal, so the loop afterwards does not need this tile's
    // members. The characters then bring their model up to date with the island gone.
    const Ref<SceneObject> objects = questSceneBuilder->objectsContainer;
    questMap->RemoveObject(questMapObject);
    for (auto* character : objects->FindAllInChildren<QuestMapCharacterTile>()) character->SyncQuestModel();
}

void QuestMapTeleportTile::OnQuestMapObjectBound() {
    const ObjectList pair = questMap->FindObjectsOfClass(ElementClass::Teleport, Model().GetSlot());
    // Links only a complete pair in the same slot. The tile that is bound once both objects exist
    // sets both directions, so the order of binding does not matter.
    if (pair.size() != 2) return;
    const auto first = questSceneBuilder->FindQuestMapObjectGOs(pair[0]);
    const auto second = questSceneBuilder->FindQuestMapObjectGOs(pair[1]);
    if (first.empty() || second.empty()) return;
    first.front()->Get<Teleport>().teleportDestination = second.front();
    second.front()->Get<Teleport>().teleportDestination = first.front();
}
