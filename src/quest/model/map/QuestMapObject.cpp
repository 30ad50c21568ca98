/*
 * Implements what objects do for themselves and the filters over lists of them. An object stores
 * its own position but leaves the rules to its map: MoveTo asks CanMoveTo, which asks the map, and
 * then ForceMoveTo stores the position and raises the event that the map passes on.
 */
#include "quest/model/map/QuestMapObject.h"

#include <algorithm>

#include "quest/model/QuestException.h"
#include "quest/model/map/QuestMap.h"
#include "quest/model/objects/Capabilities.h"

namespace QuestModel {

TerrainLevel QuestMapObject::GetTerrainLevel() const {
    // Reads the ground under the anchor cell alone, even when the object covers more cells.
    return RequireMap().GetTerrainTileAt(position).GetLevel();
}

bool QuestMapObject::CanMoveTo(Vector2Int target) const {
    return RequireMap().CanBePlacedAt(target, *this);
}

void QuestMapObject::MoveTo(Vector2Int target) {
    if (!CanMoveTo(target)) throw QuestException("Cannot move object to new position.");
    ForceMoveTo(target);
}

void QuestMapObject::ForceMoveTo(Vector2Int target) {
    position = target;
    // Comes after the assignment so that listeners read the new position.
    Raise(onPositionChanged);
}

QuestMap& QuestMapObject::RequireMap() const {
    if (!questMap) throw QuestException("Object is not bound to any questMap");
    return *questMap;
}

bool QuestMapObject::CouldBeReplacedBy(const QuestMapObject& trial, Vector2Int anchor) const {
    return questMap && questMap->CanBePlacedAt(anchor, trial, this);
}

ObjectPtr QuestMapObject::Lift() {
    // Taken before the removal, because the map's list may hold the last other reference.
    ObjectPtr self = shared_from_this();
    if (questMap) questMap->RemoveObject(self);
    return self;
}

void QuestMapObject::Raise(Event<>& event) {
    // Locking the weak pointer gives null, where shared_from_this would throw, if no shared
    // pointer owns the object.
    const ObjectPtr keepAlive = weak_from_this().lock();
    event.Raise();
}

void QuestMapObject::UnbindFromQuestMap() {
    // Cleared before the event, so listeners already find the object on no map.
    questMap = nullptr;
    Raise(onRemovedFromQuestMap);
}

ObjectList SelectObjects(const ObjectList& objects, ClassFilter classFilter, SlotFilter slotFilter) {
    ObjectList selected;
    for (const ObjectPtr& object : objects) {
        if (object->Matches(classFilter, slotFilter)) selected.push_back(object);
    }
    return selected;
}

ObjectList SelectRequiredObjects(const ObjectList& objects, ClassFilter classFilter, SlotFilter slotFilter) {
    ObjectList selected = SelectObjects(objects, classFilter, slotFilter);
    std::erase_if(selected, [](const ObjectPtr& object) {
        const auto* requireable = object->As<RequireableQuestMapObject>();
        return !requireable || !requireable->IsRequired();
    });
    return selected;
}

std::vector<QuestMapObjectType> GetObjectTypes(const ObjectList& objects) {
    std::vector<QuestMapObjectType> types;
    for (const ObjectPtr& object : objects) {
        // Class and slot both count: two obstacles A and one B give two types.
        if (std::ranges::count(types, object->GetObjectType()) == 0) types.push_back(object->GetObjectType());
    }
    return types;
}

}  // namespace QuestModel
