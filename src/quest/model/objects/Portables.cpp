/*
 * Moves objects between the map and the hero's bag or backpack, and works out how a bridge lies on
 * the ground. Picking lifts an object off its map and hands it to the container. Leaving makes its
 * demands of map and backpack first, and then moves the object. A bridge tests a quarter turn on a
 * temporary copy that faces the new way.
 */
#include "quest/model/objects/Portables.h"

#include "quest/model/QuestException.h"
#include "quest/model/QuestInventory.h"
#include "quest/model/map/QuestMap.h"
#include "quest/model/map/Utilities.h"

namespace QuestModel {

void QuestMapCollectible::Collect(QuestCollectableBag& bag) {
    // Keeps the object alive until its event has been raised, whatever the bag does with it.
    const ObjectPtr self = Lift();
    bag.AddItem(self);
    isCollected = true;
    Raise(onStateChanged);
}

void QuestMapPickable::Pick(QuestInventory& inventory) {
    inventory.AddItem(Lift());
}

void QuestMapPickable::Leave(QuestInventory& inventory, QuestMap& map, Vector2Int target) {
    // Keeps an owner while the object changes hands, as the backpack gives it up before the map
    // receives it.
    const ObjectPtr self = shared_from_this();
    const ObjectPtr dropZone = map.FindOneAtPosition(target, ElementClass::DropZone, GetSlot());
    if (!dropZone) throw QuestException("Cannot leave pickable on position without dropzone");
    // Asked before anything moves, so that a refusal costs neither the drop zone nor the pickable.
    map.RequirePlaceable(target, *this, dropZone.get());
    inventory.RequireItem(*this);

    map.RemoveObject(dropZone);
    inventory.RemoveItem(self);
    map.AddObject(target, self);
    isCompleted = true;
    Raise(onStateChanged);
}

void QuestMapPickable::SetIsInitiallyCompleted(bool value) {
    isInitiallyCompleted = isCompleted = value;
    Raise(onStateChanged);
}

RectInt QuestMapBridge::GetBoundariesRelativeTo(Vector2Int anchor) const {
    const Vector2Int step = Utilities::Dir2Vec(direction);
    // A bridge at (4, 2) that faces East spans (3, 2) to (5, 2); facing West gives the same cells.
    return RectInt::Spanning(anchor - step, anchor + step);
}

TerrainLevel QuestMapBridge::GetTerrainLevel() const {
    // Reads the ground under the end it faces; the opposite end is not looked at.
    return RequireMap().GetTerrainTileAt(position + Utilities::Dir2Vec(direction)).GetLevel();
}

bool QuestMapBridge::IsActualBridge() const {
    // The map is tested first because the level of the ends cannot be had without one. The
    // qualified call avoids the override above, which would compare the ends with themselves.
    return GetQuestMap() && QuestMapObject::GetTerrainLevel() < GetTerrainLevel();
}

bool QuestMapBridge::IsParallel(Utils::Direction other) const {
    return Utilities::AreParallel(direction, other);
}

void QuestMapBridge::SetDirection(Utils::Direction value) {
    // A listener may drop the last reference between the two events. Locking the weak pointer
    // gives null, not an exception, for a bridge that no shared pointer owns.
    const ObjectPtr keepAlive = weak_from_this().lock();
    direction = value;
    Raise(onRotationChanged);
    Raise(onSizeChanged);
}

bool QuestMapBridge::CanRotateRight() const {
    return CanFace(Utilities::RotateRight(direction));
}

bool QuestMapBridge::CanRotateLeft() const {
    return CanFace(Utilities::RotateLeft(direction));
}

void QuestMapBridge::RotateRight() {
    if (!CanRotateRight()) throw QuestException("Cannot rotate object to the right");
    SetDirection(Utilities::RotateRight(direction));
}

void QuestMapBridge::RotateLeft() {
    if (!CanRotateLeft()) throw QuestException("Cannot rotate object to the left");
    SetDirection(Utilities::RotateLeft(direction));
}

void QuestMapBridge::Rotate180() {
    // Needs no test for room, since a half turn covers the same three cells.
    SetDirection(Utilities::Rotate180(direction));
}

void QuestMapBridge::Pick(QuestInventory& inventory) {
    inventory.AddItem(Lift());
}

void QuestMapBridge::Leave(QuestInventory& inventory, QuestMap& map, Vector2Int target, Utils::Direction facing) {
    const ObjectPtr self = shared_from_this();
    map.RequirePlaceable(target, Facing(facing), this);
    inventory.RequireItem(*this);

    // Has to be set before AddObject, so that the bridge enters the map with the cells that were
    // tested.
    direction = facing;
    inventory.RemoveItem(self);
    map.AddObject(target, self);
}

bool QuestMapBridge::CanFace(Utils::Direction value) const {
    return !GetQuestMap() || CouldBeReplacedBy(Facing(value), position);
}

}  // namespace QuestModel
