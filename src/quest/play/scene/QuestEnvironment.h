#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "level/scenery/Look.h"
#include "quest/model/map/QuestMapElement.h"

namespace QuestModel {

/// How one class and slot looks. Whatever is empty comes from the master environment.
struct EnvironmentDefiniton {
    /// The icon, and two layers that a catalogue draws behind it.
    Sprite sprite;
    Sprite background;
    Sprite background2;
    Template prefab;
};

/// A visual theme for quests, read from a file of assets/environments: see docs/quests.md.
class QuestEnvironment {
public:
    static std::vector<ElementClass> GetQuestMapElementClasses() { return GetElementClasses(); }
    /// The key of a definition, such as "terrainPlainPrimary".
    static std::string GetFieldName(ElementClass elementClass, std::string_view slotName);

    int GetId() const { return id; }
    const Sprite& GetThumbnail() const { return thumbnail; }
    /// In the current language.
    std::string GetName() const;

    std::vector<std::string> GetQuestMapElementSlotNames(ElementClass elementClass, bool onlyWithPrefab) const;

    // These throw for a slot that the class does not have.
    Template GetPrefabForQuestMapElement(ElementClass elementClass, std::string_view slotName) const;
    Template GetPrefabForQuestMapElement(const QuestMapElement& element) const;
    Sprite GetSpriteForQuestMapElement(ElementClass elementClass, std::string_view slotName) const;
    Sprite GetSpriteForQuestMapElement(const QuestMapElement& element) const;
    Sprite GetSpriteForQuestMapElement(const QuestMapObjectType& type) const;
    Sprite GetBackgroundSpriteForQuestMapElement(ElementClass elementClass, std::string_view slotName) const;
    Sprite GetBackground2SpriteForQuestMapElement(ElementClass elementClass, std::string_view slotName) const;
    Sprite GetActivatorMarkerSprite(ActivatorSlot slot) const;

    int id = 0;
    std::string name;
    std::string nameTerm;
    Sprite thumbnail;
    const QuestEnvironment* masterEnvironment = nullptr;
    /// The campaign's world that gives it its ground, frame and backdrop.
    Look look;
    Color screenBackgroundColor;
    Sprite screenFrameSprite;
    Sprite screenCharacterIconSprite;
    Color editorSelectionColor;
    /// Every icon by its field name, the master's included, for the texts of the editor's tutorial.
    std::map<std::string, Sprite> editorSprites;
    std::map<std::string, EnvironmentDefiniton> definitions;
    std::map<ActivatorSlot, Sprite> activatorMarkers;

private:
    template <class Value>
    Value Find(ElementClass elementClass, std::string_view slotName, Value EnvironmentDefiniton::*member) const;
};

}  // namespace QuestModel
