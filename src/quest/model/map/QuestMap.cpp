/*
 * Keeps the terrain grid and the list of objects, and asks the placement rules before unforced
 * additions and terrain changes. SetTerrainTile goes through CanSetTerrainTile and IsValid,
 * AddObject through RequirePlaceable, and both paths end in CanBePlacedAt. An accepted change is
 * stored first and announced afterwards, the particular event before onChange. AddObject also
 * hooks up the object's own events, so a move made on the object itself reaches the map's
 * listeners too.
 */
#include "quest/model/map/QuestMap.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "quest/model/QuestException.h"
#include "quest/model/objects/Capabilities.h"
#include "quest/model/rules/QuestMapValidationRules.h"

namespace QuestModel {

QuestMap::QuestMap(int rows, int cols) : cols(cols), rows(rows) {
    if (rows < 1 || rows > MAX_ROWS) throw QuestException("Invalid rows value");
    if (cols < 1 || cols > MAX_COLS) throw QuestException("Invalid cols value");
    // The range checks come first, so a negative size cannot reach the cast. The largest map has
    // 10 * 14 = 140 tiles.
    terrainTiles.assign(static_cast<std::size_t>(cols * rows), QuestMapTerrainPlain());
}

bool QuestMap::CheckBoundaries(const RectInt& area) const {
    // XMax and YMax lie one past the last cell, hence the - 1. Two opposite corners suffice
    // because the map is a rectangle too.
    return CheckPosition({area.XMin(), area.YMin()}) && CheckPosition({area.XMax() - 1, area.YMax() - 1});
}

const QuestMapTerrainTile& QuestMap::GetTerrainTileAt(Vector2Int cell) const {
    // Must precede the lookup: with 5 rows, (0, 5) would give index 5, which is the tile of (1,
    // 0).
    if (!CheckPosition(cell)) throw QuestException("Invalid tile position");
    return terrainTiles[IndexOf(cell)];
}

// Puts the tile in place, validates the whole map and puts the old tile back, without raising
// events. A map that is already invalid refuses every change.
bool QuestMap::CanSetTerrainTile(Vector2Int cell, QuestMapTerrainTile tile) {
    if (!CheckPosition(cell) || !IsValid(true)) return false;
    QuestMapTerrainTile& ground = terrainTiles[IndexOf(cell)];
    const QuestMapTerrainTile before = std::exchange(ground, tile);
    const bool staysValid = IsValid(true);
    ground = before;
    return staysValid;
}

void QuestMap::SetTerrainTile(Vector2Int cell, QuestMapTerrainTile tile) {
    if (!CanSetTerrainTile(cell, tile)) {
        throw QuestException(Text::Format("Cannot set terrain {0} at position: ({1}, {2})",
                                          GetClassName(tile.GetClass()), cell.x, cell.y));
    }
    // Setting an equal tile stays silent. Equality covers the slot as well, so a change of look
    // alone does raise the events.
    if (std::exchange(terrainTiles[IndexOf(cell)], tile) == tile) return;
    onTerrainTileChanged.Raise(cell);
    onChange.Raise();
}

bool QuestMap::CanFillTerrainArea(const RectInt& area, QuestMapTerrainTile tile) {
    return std::ranges::all_of(area.Cells(), [&](Vector2Int cell) { return CanSetTerrainTile(cell, tile); });
}

void QuestMap::FillTerrainArea(const RectInt& area, QuestMapTerrainTile tile) {
    // Each changed cell raises its own pair of events, so listeners see the area half filled.
    for (Vector2Int cell : area.Cells()) SetTerrainTile(cell, tile);
}

bool QuestMap::CanBePlacedAt(Vector2Int position, const QuestMapObject& object, const QuestMapObject* ignored) const {
    // The boundaries come first: terrain and object lookups throw for cells off the map, so the
    // rules should meet only areas inside it.
    return CheckBoundaries(object.GetBoundariesRelativeTo(position)) &&
           QuestMapValidationRules::CheckInstanceLimitRequirements(*this, object, ignored) &&
           QuestMapValidationRules::CheckPlacementPermissions(*this, position, object, ignored);
}

void QuestMap::RequirePlaceable(Vector2Int position, const QuestMapObject& object,
                                const QuestMapObject* ignored) const {
    if (!CanBePlacedAt(position, object, ignored)) throw QuestException("Object cannot be placed at this position");
}

void QuestMap::AddObject(Vector2Int position, ObjectPtr object, bool force) {
    // Applies to forced additions too: `force` skips the placement rules, not the check for
    // duplicates.
    if (Contains(*object)) throw QuestException("QuestMap already contains this object.");
    if (!force) RequirePlaceable(position, *object);

    object->questMap = this;
    // Set directly, before the events are forwarded, so an addition is not reported as a move as
    // well.
    object->position = position;
    Forward(*object, object->onPositionChanged, onObjectPositionChanged);
    Forward(*object, object->onRotationChanged, onObjectRotationChanged);
    Forward(*object, object->onSizeChanged, onObjectSizeChanged);
    Forward(*object, object->onStateChanged, onObjectStateChanged);

    // Activators go first: a conveyor read back from bytes finds its lever by position.
    objects.insert(object->IsInstanceOf(ElementClass::Activator) ? objects.begin() : objects.end(), object);
    Announce(onObjectAdded, object);
}

void QuestMap::RemoveObject(ObjectPtr object) {
    if (!object || !Contains(*object)) throw QuestException("QuestMap doesn't contain this object.");
    // Listeners to the object's own removal event run while it is still in the list but already
    // without a map. The by-value parameter keeps the object alive past the erase for the
    // announcement.
    object->UnbindFromQuestMap();
    std::erase(objects, object);
    Announce(onObjectRemoved, object);
}

bool QuestMap::Contains(const QuestMapObject& object) const {
    // Compares identity, not kind: a second object of the same class and slot is a different one.
    return std::ranges::any_of(objects, [&](const ObjectPtr& other) { return other.get() == &object; });
}

ObjectList QuestMap::GetObjectsAt(Vector2Int cell) const {
    if (!CheckPosition(cell)) throw QuestException("Invalid position");
    ObjectList found;
    for (const ObjectPtr& object : objects) {
        if (object->GetBoundaries().Contains(cell)) found.push_back(object);
    }
    return found;
}

std::vector<const QuestMapElement*> QuestMap::GetElementsAt(Vector2Int cell) const {
    std::vector<const QuestMapElement*> elements;
    // The temporary list may go after the loop, since the map's own list still holds the objects.
    for (const ObjectPtr& object : GetObjectsAt(cell)) elements.push_back(object.get());
    elements.push_back(&GetTerrainTileAt(cell));
    return elements;
}

ObjectPtr QuestMap::FindOneAtPosition(Vector2Int cell, ClassFilter classFilter, SlotFilter slotFilter) const {
    return FirstOrNull(SelectObjects(GetObjectsAt(cell), classFilter, slotFilter));
}

ObjectList QuestMap::FindObjectsOfClass(ElementClass objectClass, SlotFilter slotFilter) const {
    return SelectObjects(objects, objectClass, slotFilter);
}

ObjectList QuestMap::FindRequiredObjects(ClassFilter classFilter, SlotFilter slotFilter) const {
    return SelectRequiredObjects(objects, classFilter, slotFilter);
}

ObjectList QuestMap::FindFinalDestinationObjects(ClassFilter classFilter, SlotFilter slotFilter) const {
    ObjectList found = SelectObjects(objects, classFilter, slotFilter);
    // Filters a copy, so the map's own list is untouched. Objects without the capability drop out
    // as well.
    std::erase_if(found, [](const ObjectPtr& object) {
        const auto* destination = object->As<DestinationableQuestMapObject>();
        return !destination || !destination->IsFinalDestination();
    });
    return found;
}

bool QuestMap::IsValid(bool ignoreInstanceLimitRequirements) const {
    // The object counts as absent in its own check, so it does not get in its own way.
    const auto mayStay = [this](const ObjectPtr& object) { return CanBePlacedAt(object->GetPosition(), *object); };
    return std::ranges::all_of(objects, mayStay) &&
           (ignoreInstanceLimitRequirements ||
            QuestMapValidationRules::CheckInstanceLimitRequirementsForWholeQuestMap(*this));
}

void QuestMap::Forward(QuestMapObject& object, Event<>& from, QuestMapObjectEvent& to) {
    // Captures a plain reference because the callback is stored in the object's own event: a
    // shared pointer there would make the object keep itself alive.
    from.Add(*this, [this, &object, &to] { Announce(to, object.shared_from_this()); });
}

void QuestMap::Announce(QuestMapObjectEvent& event, const ObjectPtr& object) {
    event.Raise(object);
    onChange.Raise();
}

}  // namespace QuestModel
