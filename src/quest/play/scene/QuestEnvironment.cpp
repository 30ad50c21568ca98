/*
 * Answers what a class and slot look like by turning them into a text key and searching this
 * environment, then its master, then the master's master. The getters for prefabs, icons and
 * background layers all share one search, which takes the wanted field as a member pointer.
 * Activator markers have a table of their own, keyed by slot, and climb the same chain by
 * recursion.
 */
#include "quest/play/scene/QuestEnvironment.h"

#include <cctype>

#include "base/Text.h"
#include "engine/text/Localization.h"

namespace QuestModel {
namespace {

constexpr const char* kUnknownKindSprite = "icons/help";

}  // namespace

// The repository stores definitions under the same key, so both sides must go through here. A
// class named "QuestMapTerrainPlain" and the slot "Primary" lose the prefix, join up and become
// "terrainPlainPrimary".
std::string QuestEnvironment::GetFieldName(ElementClass elementClass, std::string_view slotName) {
    std::string field = Text::Replace(GetClassName(elementClass), "QuestMap", "").append(slotName);
    field.front() = char(std::tolower(field.front()));
    return field;
}

std::string QuestEnvironment::GetName() const {
    return Localization::Translate(nameTerm);
}

// Inheritance works field by field: a definition that sets only the icon still takes its prefab
// from the nearest master that has one.
template <class Value>
Value QuestEnvironment::Find(ElementClass elementClass, std::string_view slotName,
                             Value EnvironmentDefiniton::*member) const {
    const std::string field = GetFieldName(elementClass, slotName);
    for (const QuestEnvironment* source = this; source; source = source->masterEnvironment) {
        const auto found = source->definitions.find(field);
        if (found != source->definitions.end() && found->second.*member) return found->second.*member;
    }
    // Nothing in the chain has the field. That is an error only for a slot that the class does not
    // know; a known slot gets an empty value, which callers can test for.
    if (!SlotValue::Find(elementClass, slotName)) throw std::invalid_argument("No environment defines " + field);
    return {};
}

std::vector<std::string> QuestEnvironment::GetQuestMapElementSlotNames(ElementClass elementClass,
                                                                       bool onlyWithPrefab) const {
    std::vector<std::string> names;
    for (SlotValue slot : SlotValue::AllOf(elementClass)) {
        std::string slotName = slot.GetName();
        // The names come from the class's own slots, so this lookup returns an empty template at
        // worst and does not throw.
        if (!onlyWithPrefab || GetPrefabForQuestMapElement(elementClass, slotName))
            names.push_back(std::move(slotName));
    }
    return names;
}

Template QuestEnvironment::GetPrefabForQuestMapElement(ElementClass elementClass, std::string_view slotName) const {
    return Find(elementClass, slotName, &EnvironmentDefiniton::prefab);
}

Template QuestEnvironment::GetPrefabForQuestMapElement(const QuestMapElement& element) const {
    return GetPrefabForQuestMapElement(element.GetClass(), element.GetSlotName());
}

Sprite QuestEnvironment::GetSpriteForQuestMapElement(ElementClass elementClass, std::string_view slotName) const {
    return Find(elementClass, slotName, &EnvironmentDefiniton::sprite);
}

Sprite QuestEnvironment::GetSpriteForQuestMapElement(const QuestMapElement& element) const {
    return GetSpriteForQuestMapElement(element.GetClass(), element.GetSlotName());
}

// The unknown slot has to be caught before the lookup, because `Find` would throw for it.
Sprite QuestEnvironment::GetSpriteForQuestMapElement(const QuestMapObjectType& type) const {
    // A requirement from another device may name a slot that this game has no picture for.
    if (type.objectSlot && !type.objectSlot->IsKnown()) return kUnknownKindSprite;
    return GetSpriteForQuestMapElement(type.objectClass, type.GetSlotName());
}

Sprite QuestEnvironment::GetBackgroundSpriteForQuestMapElement(ElementClass elementClass,
                                                               std::string_view slotName) const {
    return Find(elementClass, slotName, &EnvironmentDefiniton::background);
}

Sprite QuestEnvironment::GetBackground2SpriteForQuestMapElement(ElementClass elementClass,
                                                                std::string_view slotName) const {
    return Find(elementClass, slotName, &EnvironmentDefiniton::background2);
}

// Unlike `Find`, this gives an empty sprite when no environment in the chain has the marker.
Sprite QuestEnvironment::GetActivatorMarkerSprite(ActivatorSlot slot) const {
    if (const auto found = activatorMarkers.find(slot); found != activatorMarkers.end()) return found->second;
    return masterEnvironment ? masterEnvironment->GetActivatorMarkerSprite(slot) : Sprite();
}

}  // namespace QuestModel
