#include "editor/VEXOEditorConfiguration.h"

#include "base/Json.h"
#include "base/Log.h"

using namespace QuestModel;

namespace {

Utils::Direction ReadDirection(const Json& name) {
    constexpr const char* kNames[] = {"North", "East", "South", "West"};
    for (int index = 0; index < 4; ++index) {
        if (name == kNames[index]) return Utils::Direction(index);
    }
    throw std::runtime_error(name.dump() + " is no direction");
}

/// Without a list of variants, an element is its own only one.
PanelQuestMapObjectType ReadPanelEntry(const Json& json) {
    PanelQuestMapObjectType entry{{json.at("objectClass").get<std::string>(), json.value("objectSlot", "")}, {}};
    for (const Json& slot : json.value("variants", Json::array({entry.QuestMapObjectType.objectSlot}))) {
        entry.QuestMapObjectTypes.push_back({entry.QuestMapObjectType.objectClass, slot.get<std::string>()});
    }
    return entry;
}

}  // namespace

std::optional<ElementClass> ConfigQuestMapObjectType::Class() const {
    for (ElementClass candidate : GetElementClasses()) {
        if (objectClass == GetClassName(candidate) || objectClass == GetFullClassName(candidate)) return candidate;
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
        ClickContainerSprite = json.at("ClickContainerSprite").get<std::string>();
        ActivatorAssignedSprite = json.at("ActivatorAssignedSprite").get<std::string>();
        ActivatorNotAssignedSprite = json.at("ActivatorNotAssignedSprite").get<std::string>();
        for (const Json& entry : json.at("PanelQuestMapObjectTypes")) {
            PanelQuestMapObjectTypes.push_back(ReadPanelEntry(entry));
        }
        NumberOfTutorialItems = json.at("NumberOfTutorialItems");
    });
}
