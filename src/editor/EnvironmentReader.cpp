/*
 * Turns the configured layout of the elements panel into groups of catalogue entries, and turns an
 * entry into a map object or a terrain tile. Each configured element is resolved to a class and a
 * slot, checked against the environment's prefabs and given its pictures; one that fails is
 * dropped. Entries are shared, so the one that a group shows is the very object that stands among
 * its variants. The factory for objects also serves the reading itself, which makes a sample to
 * learn whether an entry can be a goal.
 */
#include "editor/EnvironmentReader.h"

#include "base/Text.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestEnvironment.h"

using namespace QuestModel;

namespace LumaroEditor::EnvironmentReader {

namespace {

UIQuestMapItemPtr GenerateGridItem(const QuestEnvironment& environment, const ConfigQuestMapObjectType& element) {
    const auto slot = element.Slot();
    // A slot is found only for a known class, so once there is one, `Class()` can be dereferenced
    // without a check.
    if (!slot) return nullptr;
    const ElementClass type = *element.Class();
    if (!environment.GetPrefabForQuestMapElement(type, element.objectSlot)) return nullptr;

    auto entry = std::make_shared<UIQuestMapItem>(type, *slot);
    // `GetQuestItemName` appends this text to the path of a term, so another format here needs
    // other terms.
    entry->Text = Text::Replace(GetClassName(type), "QuestMap", "") + element.objectSlot;
    entry->Pictures = {environment.GetBackgroundSpriteForQuestMapElement(type, element.objectSlot),
                       environment.GetBackground2SpriteForQuestMapElement(type, element.objectSlot),
                       environment.GetSpriteForQuestMapElement(type, element.objectSlot)};
    // Drops the layers that have no sprite and keeps the rest in order from back to front.
    std::erase(entry->Pictures, Sprite());
    // The sample is thrown away again. Terrain gives null here and so can never be required.
    const ObjectPtr sample = SelectQuestMapElement(*entry);
    entry->CanBeRequired = sample && sample->As<RequireableQuestMapObject>();
    return entry;
}

/// Null when the element that it is to show is left out.
UIQuestMapItemGroupPtr ReadGroup(const QuestEnvironment& environment, const PanelQuestMapObjectType& configured) {
    auto group = std::make_shared<UIQuestMapItemGroup>();
    // This comes before the lookup because "Spacer" is no class: it would be logged as an error
    // and the gap would be lost.
    if (configured.QuestMapObjectType.IsSpacer()) return group;
    UIQuestMapItemPtr shown = GenerateGridItem(environment, configured.QuestMapObjectType);
    if (!shown) return nullptr;

    auto& variants = group->ChildrenUIQuestMapItems;
    for (const ConfigQuestMapObjectType& element : configured.QuestMapObjectTypes) {
        const UIQuestMapItemPtr variant = GenerateGridItem(environment, element);
        // The shown kind is stored as the same pointer and not as an equal copy, since the count
        // below compares pointers. With A shown, the variants A, B, C become the shown entry, B,
        // C; with only B and C configured, the shown entry is put in front of them.
        if (variant) variants.push_back(variant->Kind() == shown->Kind() ? shown : variant);
    }
    if (std::ranges::count(variants, shown) == 0) variants.insert(variants.begin(), shown);
    group->SelectedUIQuestMapItem = shown;
    return group;
}

// `T` has to be the class that `entry.Type` names, because the slot is converted to that class's
// own slot type. The switch in `SelectQuestMapElement` keeps the two paired.
template <class T, class... Args>
ObjectPtr Make(const UIQuestMapItem& entry, Args... args) {
    return std::make_shared<T>(entry.EnumSlot.As<typename T::Slot>(), args...);
}

}  // namespace

std::vector<UIQuestMapItemGroupPtr> Read(const QuestEnvironment& environment,
                                         const VEXOEditorConfiguration& configuration) {
    std::vector<UIQuestMapItemGroupPtr> groups;
    for (const PanelQuestMapObjectType& configured : configuration.PanelQuestMapObjectTypes) {
        // A place that is left out leaves no gap, so an index in the result can differ from the
        // one in the configuration.
        if (auto group = ReadGroup(environment, configured)) groups.push_back(std::move(group));
    }
    return groups;
}

ObjectPtr SelectQuestMapElement(const UIQuestMapItem& entry, Utils::Direction direction, int length, int tracks) {
    switch (entry.Type) {
        using enum ElementClass;
        case Activator: return Make<QuestMapActivator>(entry);
        case ActivableCheckpoint: return Make<QuestMapActivableCheckpoint>(entry);
        case Bridge: return Make<QuestMapBridge>(entry, direction);
        case Character: return Make<QuestMapCharacter>(entry, Utils::Direction::South);
        case Checkpoint: return Make<QuestMapCheckpoint>(entry);
        case Collectible: return Make<QuestMapCollectible>(entry);
        case Conveyor:
            // A length of 250 becomes 100 here, and one of 0 becomes `MIN_LENGTH`.
            return Make<QuestMapConveyor>(entry, direction, std::clamp(length, QuestMapConveyor::MIN_LENGTH, 100));
        case DropZone: return Make<QuestMapDropZone>(entry);
        case Island: return Make<QuestMapIsland>(entry);
        case Obstacle: return Make<QuestMapObstacle>(entry);
        case Pickable: return Make<QuestMapPickable>(entry);
        case Special: return Make<QuestMapSpecial>(entry);
        case Teleport: return Make<QuestMapTeleport>(entry);
        case Track:
            return Make<QuestMapTrack>(entry, direction, std::clamp(tracks, 1, QuestMapTrack::MAX_TRACKS),
                                       std::clamp(length, QuestMapTrack::MIN_LENGTH, 1000));
        case TerrainPlain:
        case TerrainWater:
        case TerrainHill: break;
    }
    return nullptr;
}

std::optional<QuestMapTerrainTile> SelectQuestMapTerrainTile(const UIQuestMapItem& entry) {
    // Whatever can be made as an object is not terrain, so the factory's null decides.
    if (SelectQuestMapElement(entry)) return {};
    return QuestMapTerrainTile(entry.Type, entry.EnumSlot);
}

}  // namespace LumaroEditor::EnvironmentReader
