#pragma once

#include "editor/panels/EditorWidgets.h"

namespace ui {
class ListItem;
class ListView;
}  // namespace ui

namespace LumaroEditor {

/// The strip above the board: how many of each kind of goal the first star takes. A tap on one unfolds its buttons.
class VEXOQuestObjectsRequirementsView : public EditorPanel<VEXOQuestObjectsRequirementsView> {
    /// A kind of goal: how many the quest has, and how many of them the first star takes.
    struct UIQuestRequirement {
        bool IsDisabled() const { return Count <= 0; }

        UIQuestMapItemPtr entry;
        int Count = 0;
        int Required = 0;
    };
    using RowPtr = std::shared_ptr<UIQuestRequirement>;

    void OnMainViewInitialized() override;
    void FurnishRow(ui::Builder widget, ui::ListItem& view, const RowPtr& row);
    void IncreaseSelected(const UIQuestRequirement& row) { SetRequired(row, row.Required + 1); }
    void DecreaseSelected(const UIQuestRequirement& row) { SetRequired(row, row.Required - 1); }
    void SetRequired(const UIQuestRequirement& row, int required);
    /// Brings every row in line with the quest.
    void RequirementChanged();
    void RequirementSelected(int index);
    void RequirementsMouseExit(const PointerEvent& event);
    void ClearRequirementsSelection();

    ObservableList<RowPtr> ObjectsRequirementsItems;
    /// The quest has a goal of some kind.
    Bindable<bool> RequirementsPanelActive;
    Ref<ui::ListView> UIVEXOObjectsRequirementsList;
};

}  // namespace LumaroEditor
