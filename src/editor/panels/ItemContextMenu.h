#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// The commands for the selected object, beside it, and the two handles that resize a conveyor or a track.
class ItemContextMenu : public EditorPanel<ItemContextMenu> {
    void OnMainViewInitialized() override;
    void OnLateFrame() override;
    ui::Builder AddResizeHandle(std::string name, bool isStart);
    void AddCommands(ui::Builder row);
    void ContexMenuSizeCalculate(const QuestModel::QuestMapObject& selected);
    void PlaceResizeDragButtons(const QuestModel::QuestMapObject& selected);

    Ref<SceneObject> menu;
    Ref<SceneObject> ResizeStartButton;
    Ref<SceneObject> ResizeEndButton;
    Ref<SceneObject> pulledHandle;
};

}  // namespace LumaroEditor
