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

/// Null for terrain. A size that cannot be becomes the nearest that can, and a character always faces South.
QuestModel::ObjectPtr SelectQuestMapElement(const UIQuestMapItem& entry,
                                            Utils::Direction direction = Utils::Direction::North, int length = 2,
                                            int tracks = 1);
/// Nothing for an object.
std::optional<QuestModel::QuestMapTerrainTile> SelectQuestMapTerrainTile(const UIQuestMapItem& entry);

}  // namespace LumaroEditor::EnvironmentReader
