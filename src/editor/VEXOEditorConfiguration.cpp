/*
 * Reads the editor's settings from a JSON file and resolves the element names in them. The
 * constructor fills the lists in one pass, but an element stays text until its class or slot is
 * asked for, so an unknown class shows up then and not while loading. Keys read with `at` have to
 * be there, while an element's slot and variants may be left out.
 */
#include "editor/VEXOEditorConfiguration.h"

#include "base/Json.h"
#include "base/Log.h"

using namespace QuestModel;

namespace {

// The place of a name in the list is the value of the direction, so the list has to keep the order
// of the enum. The comparison is exact: "north" throws.
EditorDirection ReadDirection(const Json& name) {
    constexpr const char* kNames[] = {"North", "East", "South", "West"};
    for (int index = 0; index < 4; ++index) {
        if (name == kNames[index]) return {Utils::Direction(index)};
    }
    throw std::runtime_error(name.dump() + " is no direction");
}

ConfigQuestMapObjectType ReadElement(const Json& json) {
    return {json.at("objectClass").get<std::string>(), json.value("objectSlot", "")};
}

/// A variant is another element, or just another slot of this one. Without any, an element is its own only variant.
PanelQuestMapObjectType ReadPanelEntry(const Json& json) {
    const ConfigQuestMapObjectType shown = ReadElement(json);
    PanelQuestMapObjectType entry{shown, {}};
    // The default is a list with the element's own slot as a string, so it takes the same path as
    // written variants. Slot "A" with the variants "B" and "C" gives only B and C here;
    // `ReadGroup` adds the shown one.
    for (const Json& variant : json.value("variants", Json::array({shown.objectSlot}))) {
        entry.QuestMapObjectTypes.push_back(
            variant.is_string() ? ConfigQuestMapObjectType{shown.objectClass, variant.get<std::string>()}
                                : ReadElement(variant));
    }
    return entry;
}

}  // namespace

// "QuestMapObstacle" is looked up as "QuestModel.QuestMapObstacle", while a name with a dot is
// compared as it stands. Nothing is remembered, so each call for an unknown name logs again.
std::optional<ElementClass> ConfigQuestMapObjectType::Class() const {
    const bool isBare = objectClass.find('.') == std::string::npos;
    const std::string fullName = isBare ? std::string(objectNamespace) + "." + objectClass : objectClass;
    for (ElementClass candidate : GetElementClasses()) {
        if (fullName == GetFullClassName(candidate)) return candidate;
    }
    Log::Error("Type not found " + objectClass);
    return {};
}

std::optional<SlotValue> ConfigQuestMapObjectType::Slot() const {
    const auto owner = Class();
    return owner ? SlotValue::Find(*owner, objectSlot) : std::nullopt;
}

VEXOEditorConfiguration::VEXOEditorConfiguration(const std::string& path) {
    ReadJsonFile(path, [&](const Json& json) {
        for (const Json& size : json.at("GridSizes"))
            GridSizes.emplace_back(size.at(0).get<int>(), size.at(1).get<int>());
        for (const Json& name : json.at("Directions")) Directions.push_back(ReadDirection(name));
        for (const Json& length : json.at("ElementLengths")) ElementLengths.push_back({length.get<int>()});
        for (const Json& lanes : json.at("TracksLengths")) TracksLengths.push_back({lanes.get<int>()});
        ClickContainerSprite = json.at("ClickContainerSprite").get<std::string>();
        ActivatorAssignedSprite = json.at("ActivatorAssignedSprite").get<std::string>();
        ActivatorNotAssignedSprite = json.at("ActivatorNotAssignedSprite").get<std::string>();
        for (const Json& entry : json.at("PanelQuestMapObjectTypes")) {
            PanelQuestMapObjectTypes.push_back(ReadPanelEntry(entry));
        }
        NumberOfTutorialItems = json.at("NumberOfTutorialItems");
    });
}
