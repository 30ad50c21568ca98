/*
 * Reads the environments that the index lists, in its order, and finds them again by name while
 * loading and by id afterwards. Each file yields one environment: first its master and its world,
 * then its elements, then its markers. Since names are looked up among those already read, a
 * master has to stand before its heirs in the index.
 */
#include "quest/play/scene/QuestEnvironmentRepository.h"

#include "base/Json.h"
#include "quest/play/scene/QuestTemplates.h"

namespace QuestModel {
namespace {

// A missing key becomes an empty sprite, which lookups take as a sign to ask the master.
Sprite ReadSprite(const Json& json, const std::string& key) {
    return json.contains(key) ? Sprite(json.at(key).get<std::string>()) : Sprite();
}

EnvironmentDefiniton ReadDefinition(const Json& json, const Look& look, SlotValue slot) {
    EnvironmentDefiniton definition{
        ReadSprite(json, "sprite"), ReadSprite(json, "background"), ReadSprite(json, "background2"), {}};
    if (json.contains("prefab")) {
        // The prefab's picture may differ from the icon. Without "picture" it is the icon, and
        // without either it is empty.
        const std::string picture = json.value("picture", json.value("sprite", ""));
        definition.prefab = MakeQuestTemplate(json.at("prefab"), {look, picture, slot.GetNumber()});
    }
    return definition;
}

void ReadElements(const Json& elements, QuestEnvironment& environment) {
    for (ElementClass elementClass : GetElementClasses()) {
        for (SlotValue slot : SlotValue::AllOf(elementClass)) {
            const std::string field = QuestEnvironment::GetFieldName(elementClass, slot.GetName());
            if (elements.contains(field)) {
                environment.definitions[field] = ReadDefinition(elements.at(field), environment.look, slot);
            }
            // Runs for every slot, defined here or not, and only after this slot's own definition
            // is stored. So it records the environment's own icon if there is one, else the
            // master's.
            environment.editorSprites[field] = environment.GetSpriteForQuestMapElement(elementClass, slot.GetName());
        }
    }
    // The definitions started out empty and took in only keys of real slots. A key of the file
    // that is not among them is therefore misspelt or unknown.
    for (const auto& element : elements.items()) {
        if (!environment.definitions.contains(element.key())) {
            throw std::invalid_argument("There is no element " + element.key());
        }
    }
}

void ReadMarkers(const Json& json, QuestEnvironment& environment) {
    for (SlotValue slot : SlotValue::AllOf(ElementClass::Activator)) {
        // Empty markers are not stored, since a stored one would end the search before it reached
        // the master.
        if (const Sprite marker = ReadSprite(json, "activatorMarker" + slot.GetName())) {
            environment.activatorMarkers[slot.As<ActivatorSlot>()] = marker;
        }
    }
}

}  // namespace

QuestEnvironmentRepository::QuestEnvironmentRepository(const std::string& folder) {
    ReadJsonFile(folder + "/index.json", [&](const Json& index) {
        for (const std::string name : index.at("environments")) Read(folder + '/' + name + ".json", name);
        // Comes after the loop, so the default may stand anywhere in the list, but it must be in
        // it.
        defaultEnvironment = &Named(index.at("defaultEnvironment"));
    });
}

void QuestEnvironmentRepository::Read(const std::string& path, const std::string& name) {
    // The environment joins the list only once it is complete, so it cannot name itself as its
    // master.
    environments.push_back(ReadJsonFile(path, [&](const Json& json) {
        QuestEnvironment environment;
        environment.id = json.at("id");
        environment.name = name;
        environment.nameTerm = json.at("nameTerm");
        if (json.contains("masterEnvironment")) environment.masterEnvironment = &Named(json.at("masterEnvironment"));
        // The master and the look must both be set before `ReadElements`, which builds prefabs
        // from the look and asks the master for icons.
        environment.look = Look::Load(json.at("world"));
        environment.thumbnail = environment.screenFrameSprite = environment.look.Picture("place");
        environment.screenCharacterIconSprite = environment.look.Picture("host");
        environment.screenBackgroundColor = environment.look.sky;
        environment.editorSelectionColor = Color::Parse(json.at("editorSelectionColor").get<std::string>());
        ReadElements(json.at("elements"), environment);
        ReadMarkers(json, environment);
        return environment;
    }));
}

const QuestEnvironment& QuestEnvironmentRepository::Named(const std::string& name) const {
    const auto found = std::ranges::find(environments, name, &QuestEnvironment::name);
    if (found == environments.end()) throw std::invalid_argument("The environment " + name + " must be listed first.");
    return *found;
}

// Also null when the shared environments are of another class.
const QuestEnvironmentRepository* QuestEnvironmentRepository::GetInstance() {
    return dynamic_cast<const QuestEnvironmentRepository*>(shared.Get());
}

// If two environments share an id, the one listed first wins.
const QuestEnvironment* QuestEnvironmentRepository::GetById(int id, bool returnDefaultIfNotExists) const {
    const auto found = std::ranges::find(environments, id, &QuestEnvironment::id);
    if (found != environments.end()) return &*found;
    return returnDefaultIfNotExists ? defaultEnvironment : nullptr;
}

}  // namespace QuestModel
