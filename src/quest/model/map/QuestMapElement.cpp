/*
 * Ties the numbers of classes and slots to their names through one table, indexed first by class
 * and then by slot number. Find by number decides which slots exist; AllOf, Find by name and
 * IsKnown build on it, so a new table entry reaches them all.
 */
#include "quest/model/map/QuestMapElement.h"

#include <array>
#include <string>

namespace QuestModel {
namespace {

struct ClassNames {
    std::string_view name;
    // Unused places stay empty, and an empty name means that there is no such slot.
    std::array<std::string_view, 8> slots;
};

// In the order of ElementClass.
constexpr ClassNames kNames[] = {
    {"QuestMapTerrainPlain", {"Primary", "Path", "Jetty"}},
    {"QuestMapTerrainWater", {"Primary", "Secondary"}},
    {"QuestMapTerrainHill", {"Primary"}},
    {"QuestMapObstacle", {"A", "B", "C", "D", "E", "F", "G", "H"}},
    {"QuestMapIsland", {"A"}},
    {"QuestMapCharacter", {"Main", "A", "B", "C"}},
    {"QuestMapCheckpoint", {"X", "Path", "Road"}},
    {"QuestMapActivableCheckpoint", {"A"}},
    {"QuestMapActivator", {"A", "B", "C", "D"}},
    {"QuestMapCollectible", {"A", "B"}},
    {"QuestMapBridge", {"A"}},
    {"QuestMapPickable", {"A"}},
    {"QuestMapDropZone", {}},
    {"QuestMapConveyor", {"A"}},
    {"QuestMapTeleport", {"A", "B", "C", "D"}},
    {"QuestMapTrack", {"A"}},
    {"QuestMapSpecial", {"EnvelopeA", "EnvelopeB", "Finish"}},
};
// Catches a class added at the end without a row, but not rows in the wrong order.
static_assert(std::size(kNames) == static_cast<std::size_t>(ElementClass::Special) + 1);

const ClassNames& NamesOf(ElementClass elementClass) {
    return kNames[static_cast<std::size_t>(elementClass)];
}

}  // namespace

std::optional<SlotValue> SlotValue::Find(ElementClass elementClass, int number) {
    // A drop zone's own row is empty: its number 0 yields the pickable's slot A, owned by
    // Pickable.
    const ElementClass owner = elementClass == ElementClass::DropZone ? ElementClass::Pickable : elementClass;
    const auto& names = NamesOf(owner).slots;
    // The range is tested before the array is read. Checkpoint number 3 is within the array, but
    // its name is empty, so the result is null.
    if (number < 0 || number >= std::ssize(names) || names[number].empty()) return std::nullopt;
    return SlotValue(owner, number);
}

std::optional<SlotValue> SlotValue::Find(ElementClass elementClass, std::string_view name) {
    for (SlotValue slot : AllOf(elementClass)) {
        if (slot.GetName() == name) return slot;
    }
    return std::nullopt;
}

// The count so far is the next number to try, so the list ends at the first empty name; a gap in a
// row would hide the slots after it.
std::vector<SlotValue> SlotValue::AllOf(ElementClass elementClass) {
    std::vector<SlotValue> slots;
    while (const auto slot = Find(elementClass, static_cast<int>(slots.size()))) slots.push_back(*slot);
    return slots;
}

SlotValue SlotValue::Stored(ElementClass elementClass, std::uint8_t number) {
    return {elementClass == ElementClass::DropZone ? ElementClass::Pickable : elementClass, number};
}

bool SlotValue::IsKnown() const {
    // An empty result equals no slot, so an unknown number gives false.
    return Find(owner, number) == *this;
}

std::string SlotValue::GetName() const {
    if (!IsKnown()) return std::to_string(number);
    return std::string(NamesOf(owner).slots[number]);
}

std::vector<ElementClass> GetElementClasses() {
    std::vector<ElementClass> classes;
    for (std::size_t i = 0; i < std::size(kNames); ++i) classes.push_back(static_cast<ElementClass>(i));
    return classes;
}

std::string GetClassName(ElementClass elementClass) {
    return std::string(NamesOf(elementClass).name);
}

std::string GetFullClassName(ElementClass elementClass) {
    return "QuestModel." + GetClassName(elementClass);
}

}  // namespace QuestModel
