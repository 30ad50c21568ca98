#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// The catalogue at the right edge. A tap chooses an element, and a drag carries it to the board. The name of one that
/// has variants is the button that unfolds them.
class VEXOQuestElementsView : public EditorPanel<VEXOQuestElementsView> {
public:
    static constexpr float RightPanelWidth = 404;

    void RightPanelGroupToggle() { IsTuckedAway = !IsTuckedAway; }
    void HideChildsPanel();

    /// The panel has given its room to the board.
    Bindable<bool> IsTuckedAway;

private:
    void OnMainViewInitialized() override;
    void AddRightPanel();
    void FurnishGroup(ui::Builder tile, const UIQuestMapItemGroupPtr& group);
    void AddVariantsButton(ui::Builder tile, const UIQuestMapItemGroupPtr& group);
    void FurnishVariant(ui::Builder tile, const UIQuestMapItemPtr& variant);
    void MakeDraggable(ui::Builder tile, std::function<UIQuestMapItemPtr()> entry);

    void ObjectsGroupTapped(const UIQuestMapItemGroupPtr& group);
    void ObjectsGroupSelected(const UIQuestMapItemGroupPtr& group);
    void ObjectsGroupDeselected(const UIQuestMapItemGroupPtr& group);
    void GroupChildSelected(const UIQuestMapItemPtr& variant);
    void ShowObjectsChildsPanel(const UIQuestMapItemGroupPtr& group, const SceneObject& tile);
    Routine ActivateChildrenPanel(Vector2 beside);

    void QuestMapItemBeginDrag(const UIQuestMapItemPtr& entry);
    void QuestMapItemDrag(const PointerEvent& event);
    void QuestMapItemEndDrag(const PointerEvent& event);

    ObservableList<UIQuestMapItemPtr> ChildrenUIQuestMapItems;
    /// The group whose variants are unfolded.
    UIQuestMapItemGroupPtr ChildsPanelUIQuestMapItemGroup;
    Ref<SceneObject> RightPanelGroup;
    Ref<SceneObject> ChildsElementsView;
    /// The picture that follows the pointer.
    Ref<SceneObject> PanelItemDrag;
};

}  // namespace LumaroEditor
