#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// The catalogue at the right edge. A tap chooses an element and unfolds its variants; a drag carries it to the board.
class VEXOQuestElementsView : public EditorPanel {
public:
    static constexpr float RightPanelWidth = 404;

    using EditorPanel::EditorPanel;

    /// The panel has given its room to the board.
    Bindable<bool> IsTuckedAway;

private:
    void OnMainViewInitialized() override;
    void AddRightPanel();
    void FurnishGroup(ui::Builder tile, const UIQuestMapItemGroupPtr& group);
    void FurnishVariant(ui::Builder tile, const UIQuestMapItemPtr& variant);
    void MakeDraggable(ui::Builder tile, std::function<UIQuestMapItemPtr()> entry);

    void ObjectsGroupSelected(const UIQuestMapItemGroupPtr& group, const SceneObject& tile);
    void GroupChildSelected(const UIQuestMapItemPtr& variant);
    void ShowObjectsChildsPanel(const UIQuestMapItemGroup& group, const SceneObject& tile);
    void HideChildsPanel() { ChildsElementsView->SetActive(false); }

    void QuestMapItemBeginDrag(const UIQuestMapItemPtr& entry);
    void QuestMapItemDrag(const PointerEvent& event);
    void QuestMapItemEndDrag(const PointerEvent& event);

    ObservableList<UIQuestMapItemPtr> ChildrenUIQuestMapItems;
    Ref<SceneObject> RightPanelGroup;
    Ref<SceneObject> ChildsElementsView;
    /// The picture that follows the pointer.
    Ref<SceneObject> PanelItemDrag;
};

}  // namespace LumaroEditor
