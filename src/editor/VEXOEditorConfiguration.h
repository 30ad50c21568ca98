#pragma once

#include <optional>
#include <vector>

#include "base/Direction.h"
#include "engine/draw/Sprite.h"
#include "quest/model/map/QuestMapElement.h"
#include "shell/framework/SingletonScriptableObject.h"

struct EditorDirection {
    Utils::Direction Direction = Utils::Direction::East;
};

/// Of a conveyor or a track, in cells.
struct ElementLength {
    int Len = 2;
};

/// How many lanes a track has.
struct TrackLength {
    int Len = 1;
};

/// An element of the quest map, named by text.
struct ConfigQuestMapObjectType {
    /// "QuestMapObstacle" or "QuestModel.QuestMapObstacle". A name that is no class is logged.
    std::optional<QuestModel::ElementClass> Class() const;
    std::optional<QuestModel::SlotValue> Slot() const;
    /// A gap in the elements panel.
    bool IsSpacer() const { return objectClass == "Spacer"; }

    /// Goes before a name that has none.
    static constexpr std::string_view objectNamespace = "QuestModel";

    std::string objectClass;
    std::string objectSlot;
};

/// One place in the elements panel: what it shows at first, and the variants that it offers.
struct PanelQuestMapObjectType {
    ConfigQuestMapObjectType QuestMapObjectType;
    std::vector<ConfigQuestMapObjectType> QuestMapObjectTypes;
};

class VEXOEditorConfiguration : public SingletonScriptableObject<VEXOEditorConfiguration> {
public:
    explicit VEXOEditorConfiguration(const std::string& path);

    /// Columns by rows.
    std::vector<Vector2Int> GridSizes;
    /// The ways in which a new element is tried, until it fits.
    std::vector<EditorDirection> Directions;
    /// The first of each gives a conveyor or a track its size until it is drawn.
    std::vector<ElementLength> ElementLengths;
    std::vector<TrackLength> TracksLengths;
    /// Marks the cell from which a conveyor or a track is being laid.
    Sprite ClickContainerSprite;
    Sprite ActivatorAssignedSprite;
    Sprite ActivatorNotAssignedSprite;
    std::vector<PanelQuestMapObjectType> PanelQuestMapObjectTypes;
    int NumberOfTutorialItems = 0;
};
