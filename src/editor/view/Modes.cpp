#include "editor/view/VEXOEdytorView.h"

using namespace QuestModel;

namespace LumaroEditor {

using enum EditorMode;

void VEXOEdytorView::SelectGroup(UIQuestMapItemGroupPtr group) {
    SelectedUIQuestMapItemGroup = std::move(group);
    CurrentQuestMapObject = nullptr;
    ResumeTool();
}

void VEXOEdytorView::ToggleEditorModeToDelete() {
    CurrentQuestMapObject = nullptr;
    if (Mode == Delete) return ResumeTool();
    SetMode(Delete);
}

void VEXOEdytorView::ResumeTool() {
    const UIQuestMapItemGroupPtr& group = SelectedUIQuestMapItemGroup;
    CurrentEntry = group ? group->SelectedUIQuestMapItem.Get() : nullptr;
    SetMode(group ? Place : Normal);
}

void VEXOEdytorView::MoveSelection(ObjectPtr selected) {
    CurrentQuestMapObject = std::move(selected);
    SetMode(Normal);
}

void VEXOEdytorView::SetMode(EditorMode mode) {
    Mode = mode;
    OnHidePopups.Raise();
    ShowMarkers();
    ColorBoard();
}

void VEXOEdytorView::ShowMarkers() {
    markers->HideAll();
    if (const ObjectPtr& selected = CurrentQuestMapObject) {
        markers->ShowFrame(selected->GetBoundaries(), Map().CanBePlacedAt(selected->GetPosition(), *selected));
        if (Mode == ConnectActivables) markers->ShowLinks(*selected);
    } else if (IsLayingBigObject()) {
        markers->ShowFrame(RectInt::Spanning(startCell, startCell));
        markers->ShowStart(startCell);
    }
}

}  // namespace LumaroEditor
