#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuestModel {

/// Names a class of terrain or object at run time. Each class carries its own value as `kClass`.
enum class ElementClass : std::uint8_t {
    TerrainPlain,
    TerrainWater,
    TerrainHill,
    Obstacle,
    Island,
    Character,
    Checkpoint,
    ActivableCheckpoint,
    Activator,
    Collectible,
    Bridge,
    Pickable,
    DropZone,
    Conveyor,
    Teleport,
    Track,
    Special,
};

// The variants within each class, which knows its enumeration as `Slot`. The numbers are stored in quests.
enum class PlainSlot { Primary, Path, Jetty };
enum class WaterSlot { Primary, Secondary };
enum class HillSlot { Primary };
enum class ObstacleSlot { A, B, C, D, E, F, G, H };
enum class IslandSlot { A };
enum class CharacterSlot { Main, A, B, C };
enum class CheckpointSlot { X, Path, Road };
enum class ActivableCheckpointSlot { A };
enum class ActivatorSlot { A, B, C, D };
enum class CollectibleSlot { A, B };
enum class BridgeSlot { A };
enum class PickableSlot { A };
enum class ConveyorSlot { A };
enum class TeleportSlot { A, B, C, D };
enum class TrackSlot { A };
enum class SpecialSlot { EnvelopeA, EnvelopeB, Finish };

/// A value of any of the slot enumerations. Values of different enumerations are never equal.
class SlotValue {
public:
    constexpr SlotValue(PlainSlot slot) : SlotValue(ElementClass::TerrainPlain, slot) {}
    constexpr SlotValue(WaterSlot slot) : SlotValue(ElementClass::TerrainWater, slot) {}
    constexpr SlotValue(HillSlot slot) : SlotValue(ElementClass::TerrainHill, slot) {}
    constexpr SlotValue(ObstacleSlot slot) : SlotValue(ElementClass::Obstacle, slot) {}
    constexpr SlotValue(IslandSlot slot) : SlotValue(ElementClass::Island, slot) {}
    constexpr SlotValue(CharacterSlot slot) : SlotValue(ElementClass::Character, slot) {}
    constexpr SlotValue(CheckpointSlot slot) : SlotValue(ElementClass::Checkpoint, slot) {}
    constexpr SlotValue(ActivableCheckpointSlot slot) : SlotValue(ElementClass::ActivableCheckpoint, slot) {}
    constexpr SlotValue(ActivatorSlot slot) : SlotValue(ElementClass::Activator, slot) {}
    constexpr SlotValue(CollectibleSlot slot) : SlotValue(ElementClass::Collectible, slot) {}
    constexpr SlotValue(BridgeSlot slot) : SlotValue(ElementClass::Bridge, slot) {}
    constexpr SlotValue(PickableSlot slot) : SlotValue(ElementClass::Pickable, slot) {}
    constexpr SlotValue(ConveyorSlot slot) : SlotValue(ElementClass::Conveyor, slot) {}
    constexpr SlotValue(TeleportSlot slot) : SlotValue(ElementClass::Teleport, slot) {}
    constexpr SlotValue(TrackSlot slot) : SlotValue(ElementClass::Track, slot) {}
    constexpr SlotValue(SpecialSlot slot) : SlotValue(ElementClass::Special, slot) {}

    /// Every slot of a class, in the order of their numbers. A drop zone has the slots of the pickable.
    static std::vector<SlotValue> AllOf(ElementClass elementClass);
    static std::optional<SlotValue> Find(ElementClass elementClass, int number);
    static std::optional<SlotValue> Find(ElementClass elementClass, std::string_view name);
    /// A slot that another device may know and this game need not, as a requirement names it. No object has it.
    static SlotValue Stored(ElementClass elementClass, std::uint8_t number);
    /// Whether this game knows the slot.
    bool IsKnown() const;

    int GetNumber() const { return number; }
    /// The number, for a slot that this game does not know.
    std::string GetName() const;

    /// The value in the enumeration that it came from.
    template <class Slot>
    Slot As() const {
        return static_cast<Slot>(number);
    }

    friend bool operator==(SlotValue, SlotValue) = default;

private:
    template <class Slot>
    constexpr SlotValue(ElementClass owner, Slot slot) : owner(owner), number(static_cast<std::uint8_t>(slot)) {}

    ElementClass owner;
    std::uint8_t number;
};

/// An empty filter lets everything pass.
using ClassFilter = std::optional<ElementClass>;
using SlotFilter = std::optional<SlotValue>;

/// The three terrain classes, then the fourteen object classes.
std::vector<ElementClass> GetElementClasses();
/// "QuestMapDropZone"
std::string GetClassName(ElementClass elementClass);
/// "QuestModel.QuestMapDropZone", as term keys spell it.
std::string GetFullClassName(ElementClass elementClass);

/// A kind of object: a class with one of its slots, or with any.
struct QuestMapObjectType {
    QuestMapObjectType(ElementClass objectClass, SlotFilter objectSlot = {})
        : objectClass(objectClass), objectSlot(objectSlot) {}

    std::string GetSlotName() const { return objectSlot ? objectSlot->GetName() : std::string(); }

    friend bool operator==(const QuestMapObjectType&, const QuestMapObjectType&) = default;

    ElementClass objectClass;
    SlotFilter objectSlot;
};

/// Anything that occupies a cell: a terrain tile or a map object.
class QuestMapElement {
public:
    ElementClass GetClass() const { return elementClass; }
    SlotValue GetSlot() const { return slot; }
    std::string GetSlotName() const { return slot.GetName(); }

    bool IsInstanceOf(const QuestMapObjectType& type) const { return IsInstanceOf(type.objectClass, type.objectSlot); }
    bool IsInstanceOf(ElementClass wantedClass, SlotFilter wantedSlot = {}) const {
        return elementClass == wantedClass && (!wantedSlot || slot == *wantedSlot);
    }
    /// Without a class filter everything matches, whatever the slot filter says.
    bool Matches(ClassFilter classFilter, SlotFilter slotFilter) const {
        return !classFilter || IsInstanceOf(*classFilter, slotFilter);
    }

protected:
    QuestMapElement(ElementClass elementClass, SlotValue slot) : elementClass(elementClass), slot(slot) {}

private:
    ElementClass elementClass;
    SlotValue slot;
};

}  // namespace QuestModel
