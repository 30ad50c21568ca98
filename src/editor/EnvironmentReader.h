#pragma once

#include "editor/UIQuestMapItem.h"
#include "editor/VEXOEditorConfiguration.h"
#include "quest/model/IQuestEnvironments.h"
#include "quest/model/map/QuestMapObject.h"

/// Makes the catalogue, and fresh elements from its entries.
namespace LumaroEditor::EnvironmentReader {

/// Leaves out what names no element, and what the environment cannot show.
std::vector<UIQuestMapItemGroupPtr> Read(const QuestModel::QuestEnvironment& environment,
                                         const VEXOEditorConfiguration& configuration);

/// Null for terrain. A conveyor or a track is as small as it can be, and a character always faces South.
QuestModel::ObjectPtr SelectQuestMapElement(const UIQuestMapItem& entry,
                                            Utils::Direction direction = Utils::Direction::North);
/// Nothing for an object.
std::optional<QuestModel::QuestMapTerrainTile> SelectQuestMapTerrainTile(const UIQuestMapItem& entry);

}  // namespace LumaroEditor::EnvironmentReader
