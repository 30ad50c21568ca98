#pragma once

#include "editor/panels/EditorWidgets.h"

namespace ui {
class ListItem;
class ListView;
}  // namespace ui

namespace LumaroEditor {

/// The strip above the board: how many of each kind of goal the first star takes. A tap on one unfolds its buttons.
class VEXOQuestObjectsRequirementsView : public EditorPanel {
public:
    using EditorPanel::EditorPanel;

private:
    void OnMainViewInitialized() override;
    void FurnishRow(ui::Builder row, ui::ListItem& view, const UIQuestMapItemPtr& kind);
    int Count(const UIQuestMapItem& kind) const;
    int Required(const UIQuestMapItem& kind) const;
    void ChangeRequired(const UIQuestMapItemPtr& kind, int step);
    void ShowRequirements();
    void ClearRequirementsSelection();

    ObservableList<UIQuestMapItemPtr> ObjectsRequirementsItems;
    Ref<ui::ListView> UIVEXOObjectsRequirementsList;
    Ref<SceneObject> emptyHint;
};

}  // namespace LumaroEditor
