#pragma once

#include "quest/model/map/QuestMapObject.h"

namespace QuestModel {

using QuestMapTerrainEvent = Event<Vector2Int>;
using QuestMapObjectEvent = Event<const ObjectPtr&>;

/// The grid of a quest: one terrain tile per cell and the objects that stand on them. (0, 0) is the south-west corner.
/// Every `Can...` answers for the change beside it, which throws and changes nothing when the answer is no.
class QuestMap : public Tracked {
public:
    static constexpr int MAX_ROWS = 10;
    static constexpr int MAX_COLS = 14;

    /// An empty plain.
    QuestMap(int rows, int cols);
    QuestMap(const QuestMap&) = delete;
    QuestMap& operator=(const QuestMap&) = delete;

    int GetCols() const { return cols; }
    int GetRows() const { return rows; }
    RectInt GetArea() const { return {0, 0, cols, rows}; }
    bool CheckPosition(Vector2Int cell) const { return cell.x >= 0 && cell.x < cols && cell.y >= 0 && cell.y < rows; }
    bool CheckBoundaries(const RectInt& area) const;

    const QuestMapTerrainTile& GetTerrainTileAt(Vector2Int cell) const;
    /// True when every object stands where it may, both before and after the change.
    bool CanSetTerrainTile(Vector2Int cell, QuestMapTerrainTile tile);
    void SetTerrainTile(Vector2Int cell, QuestMapTerrainTile tile);
    bool CanFillTerrainArea(const RectInt& area, QuestMapTerrainTile tile);
    /// The cells before a refused one stay set.
    void FillTerrainArea(const RectInt& area, QuestMapTerrainTile tile);

    /// The object itself, which need not be on the map, and `ignored` count as absent.
    bool CanBePlacedAt(Vector2Int position, const QuestMapObject& object,
                       const QuestMapObject* ignored = nullptr) const;
    /// Throws what `AddObject` would when the object cannot be placed.
    void RequirePlaceable(Vector2Int position, const QuestMapObject& object,
                          const QuestMapObject* ignored = nullptr) const;
    /// From now on the object's changes reach the map's events, also after its removal: that is how a collectible
    /// reports from inside the bag.
    void AddObject(Vector2Int position, ObjectPtr object, bool force = false);
    void RemoveObject(ObjectPtr object);
    bool Contains(const QuestMapObject& object) const;

    /// Makes a `T` and adds it.
    template <class T, class... Args>
    std::shared_ptr<T> Add(Vector2Int position, Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        AddObject(position, object);
        return object;
    }

    /// The live list: the activators, newest first, then the rest, oldest first. All searches keep this order.
    const ObjectList& GetAllObjects() const { return objects; }
    ObjectList GetObjectsAt(Vector2Int cell) const;
    /// The cell's objects, then its terrain tile. Good until the map next changes.
    std::vector<const QuestMapElement*> GetElementsAt(Vector2Int cell) const;
    ObjectPtr FindOneAtPosition(Vector2Int cell, ClassFilter classFilter = {}, SlotFilter slotFilter = {}) const;
    ObjectList FindObjectsOfClass(ElementClass objectClass, SlotFilter slotFilter = {}) const;
    ObjectList FindRequiredObjects(ClassFilter classFilter = {}, SlotFilter slotFilter = {}) const;
    ObjectList FindFinalDestinationObjects(ClassFilter classFilter = {}, SlotFilter slotFilter = {}) const;

    /// `T` is a class or a capability.
    template <class T>
    std::shared_ptr<T> FindOneAtPosition(Vector2Int cell, SlotFilter slotFilter = {}) const {
        return FirstOrNull(SelectObjects<T>(GetObjectsAt(cell), slotFilter));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> FindObjectsOfClass(SlotFilter slotFilter = {}) const {
        return SelectObjects<T>(objects, slotFilter);
    }

    /// Every object may stand where it does and, unless that is ignored, every kind occurs often enough.
    bool IsValid(bool ignoreInstanceLimitRequirements = false) const;

    QuestMapTerrainEvent onTerrainTileChanged;
    QuestMapObjectEvent onObjectAdded;
    QuestMapObjectEvent onObjectRemoved;
    QuestMapObjectEvent onObjectStateChanged;
    QuestMapObjectEvent onObjectRotationChanged;
    QuestMapObjectEvent onObjectPositionChanged;
    QuestMapObjectEvent onObjectSizeChanged;
    /// Follows each of the events above.
    Event<> onChange;

private:
    std::size_t IndexOf(Vector2Int cell) const { return static_cast<std::size_t>(cell.x * rows + cell.y); }
    void Forward(QuestMapObject& object, Event<>& from, QuestMapObjectEvent& to);
    void Announce(QuestMapObjectEvent& event, const ObjectPtr& object);

    int cols;
    int rows;
    std::vector<QuestMapTerrainTile> terrainTiles;
    ObjectList objects;
};

}  // namespace QuestModel
