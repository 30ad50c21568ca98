#pragma once

#include "quest/model/map/QuestMapObject.h"
#include "quest/model/objects/Capabilities.h"

// The objects of one cell that stay where they are put.

namespace QuestModel {

/// An object that is nothing but its class and slot.
template <ElementClass Class, class SlotEnum>
class StatelessQuestMapObject : public QuestMapObject {
public:
    static constexpr ElementClass kClass = Class;
    using Slot = SlotEnum;

    explicit StatelessQuestMapObject(Slot slot) : QuestMapObject(kClass, slot) {}
};

using QuestMapObstacle = StatelessQuestMapObject<ElementClass::Obstacle, ObstacleSlot>;
/// Bears one jump across the water.
using QuestMapIsland = StatelessQuestMapObject<ElementClass::Island, IslandSlot>;
/// One end of the pair that shares its slot.
using QuestMapTeleport = StatelessQuestMapObject<ElementClass::Teleport, TeleportSlot>;
/// Waits for a pickable of its slot.
using QuestMapDropZone = StatelessQuestMapObject<ElementClass::DropZone, PickableSlot>;

/// An envelope, or the finish.
class QuestMapSpecial final : public StatelessQuestMapObject<ElementClass::Special, SpecialSlot>,
                              public DestinationableQuestMapObject {
public:
    using StatelessQuestMapObject::StatelessQuestMapObject;

    bool IsFinalDestination() const override { return GetSlot() == Slot::Finish; }
};

/// A place to visit, or a cell of a path to draw or of a road to build.
class QuestMapCheckpoint final : public QuestMapObject,
                                 public RequireableQuestMapObject,
                                 public InitiallyCompletableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Checkpoint;
    using Slot = CheckpointSlot;

    explicit QuestMapCheckpoint(Slot slot, bool isInitiallyCompleted = false)
        : QuestMapObject(kClass, slot), isInitiallyCompleted(isInitiallyCompleted), isChecked(isInitiallyCompleted) {}

    bool IsChecked() const { return isChecked; }
    void MarkAsChecked();

    bool IsRequired() const override { return !isInitiallyCompleted; }
    bool IsRequirementCompleted() const override { return isChecked; }
    bool CanSetInitiallyCompletedState() const override { return GetSlot() != Slot::X; }
    bool IsInitiallyCompleted() const override { return isInitiallyCompleted; }
    void SetIsInitiallyCompleted(bool value) override;

private:
    bool isInitiallyCompleted;
    bool isChecked;
};

/// On or off. One flag is both the state at the start and the state in play, as play works on a copy.
class SwitchQuestMapObject : public QuestMapObject, public ActivableQuestMapObject {
public:
    bool IsActivated() const override { return isActivated; }
    void SetIsActivated(bool value) override;

protected:
    SwitchQuestMapObject(ElementClass objectClass, SlotValue slot, bool isActivated)
        : QuestMapObject(objectClass, slot), isActivated(isActivated) {}

private:
    bool isActivated;
};

/// A lighthouse. One that is lit from the start is still required: the player could put it out.
class QuestMapActivableCheckpoint final : public SwitchQuestMapObject,
                                          public RequireableQuestMapObject,
                                          public InitiallyCompletableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::ActivableCheckpoint;
    using Slot = ActivableCheckpointSlot;

    explicit QuestMapActivableCheckpoint(Slot slot, bool isActivated = false)
        : SwitchQuestMapObject(kClass, slot, isActivated) {}

    bool IsRequired() const override { return true; }
    bool IsRequirementCompleted() const override { return IsActivated(); }
    bool IsInitiallyCompleted() const override { return IsActivated(); }
    void SetIsInitiallyCompleted(bool value) override { SetIsActivated(value); }
};

/// A lever.
class QuestMapActivator final : public SwitchQuestMapObject, public InitiallyActivableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Activator;
    using Slot = ActivatorSlot;

    explicit QuestMapActivator(Slot slot, bool isActivated = false) : SwitchQuestMapObject(kClass, slot, isActivated) {}

    bool IsInitiallyActivated() const override { return IsActivated(); }
    void SetIsInitiallyActivated(bool value) override { SetIsActivated(value); }
};

}  // namespace QuestModel
