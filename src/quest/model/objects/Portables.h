#pragma once

#include "quest/model/map/QuestMapObject.h"
#include "quest/model/objects/Capabilities.h"

// The objects that the hero can take off the map.

namespace QuestModel {

class QuestCollectableBag;
class QuestInventory;

/// Goes into the bag and stays there.
class QuestMapCollectible final : public QuestMapObject, public RequireableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Collectible;
    using Slot = CollectibleSlot;

    explicit QuestMapCollectible(Slot slot, bool isCollected = false)
        : QuestMapObject(kClass, slot), isCollected(isCollected) {}

    bool IsCollected() const { return isCollected; }
    void Collect(QuestCollectableBag& bag);

    bool IsRequired() const override { return true; }
    bool IsRequirementCompleted() const override { return isCollected; }

private:
    bool isCollected;
};

/// Is carried in the backpack to a drop zone of its slot.
class QuestMapPickable final : public QuestMapObject,
                               public RequireableQuestMapObject,
                               public InventoriableQuestMapObject,
                               public InitiallyCompletableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Pickable;
    using Slot = PickableSlot;

    explicit QuestMapPickable(Slot slot, bool isInitiallyCompleted = false)
        : QuestMapObject(kClass, slot), isInitiallyCompleted(isInitiallyCompleted), isCompleted(isInitiallyCompleted) {}

    bool IsCompleted() const { return isCompleted; }
    void Pick(QuestInventory& inventory);
    /// Takes the place of the drop zone at `target`.
    void Leave(QuestInventory& inventory, QuestMap& map, Vector2Int target);

    bool IsRequired() const override { return !isInitiallyCompleted; }
    bool IsRequirementCompleted() const override { return isCompleted; }
    bool IsInitiallyCompleted() const override { return isInitiallyCompleted; }
    void SetIsInitiallyCompleted(bool value) override;

private:
    bool isInitiallyCompleted;
    bool isCompleted;
};

/// A log of three cells, whose position is the middle one.
class QuestMapBridge final : public QuestMapObject,
                             public RotateableQuestMapObject,
                             public InventoriableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Bridge;
    using Slot = BridgeSlot;

    QuestMapBridge(Slot slot, Utils::Direction direction) : QuestMapObject(kClass, slot), direction(direction) {}

    RectInt GetBoundariesRelativeTo(Vector2Int anchor) const override;
    /// The level of the ground that its ends rest on.
    TerrainLevel GetTerrainLevel() const override;
    /// Whether it spans lower ground rather than lying flat.
    bool IsActualBridge() const;
    bool IsParallel(Utils::Direction other) const;
    bool IsMiddle(Vector2Int cell) const { return cell == position; }

    Utils::Direction GetDirection() const { return direction; }
    void SetDirection(Utils::Direction value);
    bool CanRotateRight() const override;
    bool CanRotateLeft() const override;
    void RotateRight() override;
    void RotateLeft() override;
    void Rotate180() override;

    void Pick(QuestInventory& inventory);
    void Leave(QuestInventory& inventory, QuestMap& map, Vector2Int target, Utils::Direction facing);

private:
    QuestMapBridge Facing(Utils::Direction value) const { return {GetSlot().As<Slot>(), value}; }
    bool CanFace(Utils::Direction value) const;

    Utils::Direction direction;
};

}  // namespace QuestModel
