#pragma once

#include <memory>
#include <vector>

#include "base/Direction.h"
#include "base/Event.h"
#include "quest/model/map/QuestMapTerrainTile.h"
#include "quest/model/map/RectInt.h"

namespace QuestModel {

class QuestMap;
class QuestMapObject;

using ObjectPtr = std::shared_ptr<QuestMapObject>;
using ObjectList = std::vector<ObjectPtr>;

/// Something that stands on a quest map. Objects are shared: they pass between map, backpack and bag, and a view may
/// keep one after all of these have let go of it, or have gone.
class QuestMapObject : public QuestMapElement, public std::enable_shared_from_this<QuestMapObject> {
public:
    QuestMapObject(const QuestMapObject&) = delete;
    QuestMapObject& operator=(const QuestMapObject&) = delete;
    virtual ~QuestMapObject() = default;

    QuestMapObjectType GetObjectType() const { return {GetClass(), GetSlot()}; }

    /// This object as one of the classes or capabilities; null when it is no such thing.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    /// Null while the object is on no map.
    QuestMap* GetQuestMap() const { return questMap.Get(); }
    Vector2Int GetPosition() const { return position; }
    RectInt GetBoundaries() const { return GetBoundariesRelativeTo(position); }
    /// The cells that the object would cover from `anchor`.
    virtual RectInt GetBoundariesRelativeTo(Vector2Int anchor) const { return {anchor.x, anchor.y, 1, 1}; }
    virtual TerrainLevel GetTerrainLevel() const;

    bool CanMoveTo(Vector2Int target) const;
    void MoveTo(Vector2Int target);
    bool CanMoveBy(Vector2Int offset) const { return CanMoveTo(position + offset); }
    void MoveBy(Vector2Int offset) { MoveTo(position + offset); }
    /// Moves without asking the rules: what has happened in play is not up for debate.
    void ForceMoveTo(Vector2Int target);

    Event<> onStateChanged;
    Event<> onPositionChanged;
    Event<> onRotationChanged;
    Event<> onSizeChanged;
    Event<> onRemovedFromQuestMap;

protected:
    using QuestMapElement::QuestMapElement;

    /// Throws while the object is on no map.
    QuestMap& RequireMap() const;
    /// Whether `trial`, a changed twin, could stand at `anchor` in this object's stead. False on no map.
    bool CouldBeReplacedBy(const QuestMapObject& trial, Vector2Int anchor) const;
    /// Takes the object off its map, if it is on one, and hands it to the caller.
    ObjectPtr Lift();
    /// Raises one of the object's events, and outlives a listener that drops the last reference to it.
    void Raise(Event<>& event);

    Vector2Int position{0, 0};

private:
    friend class QuestMap;

    void UnbindFromQuestMap();

    Ref<QuestMap> questMap;
};

/// The objects that are a `T`, be that a class or a capability, and have the slot if one is given.
template <class T>
std::vector<std::shared_ptr<T>> SelectObjects(const ObjectList& objects, SlotFilter slot = {}) {
    std::vector<std::shared_ptr<T>> selected;
    for (const ObjectPtr& object : objects) {
        if (slot && object->GetSlot() != *slot) continue;
        if (auto match = std::dynamic_pointer_cast<T>(object)) selected.push_back(std::move(match));
    }
    return selected;
}

template <class T>
std::shared_ptr<T> FirstOrNull(const std::vector<std::shared_ptr<T>>& list) {
    return list.empty() ? nullptr : list.front();
}

ObjectList SelectObjects(const ObjectList& objects, ClassFilter classFilter, SlotFilter slotFilter);
/// Of those, the ones that the player has to complete.
ObjectList SelectRequiredObjects(const ObjectList& objects, ClassFilter classFilter, SlotFilter slotFilter);
/// Each kind once, in the order first met.
std::vector<QuestMapObjectType> GetObjectTypes(const ObjectList& objects);

}  // namespace QuestModel
