/*
 * Switches the editor between its modes and brings the bindable fields, the markers and the
 * board's colours into line with the mode and the selection. Changes of mode pass through
 * SetEditorMode, which refreshes all of these from the current fields. The selection and the entry
 * must therefore be set before it is called, as the methods here do.
 */
#include "editor/EnvironmentReader.h"
#include "editor/view/VEXOEdytorView.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestSceneBuilder.h"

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
    // A second press leaves the eraser for the selected group's entry, or for the normal mode if
    // no group is selected.
    if (currentEditorMode == Delete) return ResumeTool();
    SetEditorMode(Delete);
}

void VEXOEdytorView::SetCurrentEntry(UIQuestMapItemPtr entry) {
    // The tile is read first, because the next line moves the entry away. Both change together, so
    // a tile is never left over from an earlier entry.
    CurrentQuestMapTerrainTile = entry ? EnvironmentReader::SelectQuestMapTerrainTile(*entry) : std::nullopt;
    CurrentEntry = std::move(entry);
}

void VEXOEdytorView::ResumeTool() {
    const UIQuestMapItemGroupPtr& group = SelectedUIQuestMapItemGroup;
    // This also drops an entry that came by a drag from the panel, since the group's own choice
    // replaces it.
    SetCurrentEntry(group ? group->SelectedUIQuestMapItem.Get() : nullptr);
    SetEditorMode(group ? Place : Normal);
}

void VEXOEdytorView::MoveSelection(ObjectPtr selected) {
    CurrentQuestMapObject = std::move(selected);
    SetEditorMode(Normal);
}

/// Also when the mode stays the same, since what it works on may have changed.
void VEXOEdytorView::SetEditorMode(EditorMode mode) {
    // The lever is forgotten before it is rebuilt. If link mode is entered again, the next line
    // remembers the current selection anew.
    if (const ObjectPtr lever = std::exchange(linkedLever, nullptr)) sceneBuilder->RebuildObject(lever);
    if (mode == ConnectActivables) linkedLever = CurrentQuestMapObject;
    currentEditorMode = mode;
    HandlerEditorModeChange();
    // Raised last, so that listeners find the fields, markers and colours already up to date.
    OnEditorModeChange.Raise();
}

void VEXOEdytorView::HandlerEditorModeChange() {
    const EditorMode mode = currentEditorMode;
    ActionButtonsVisible = mode != ConnectActivables && mode != PanelDrag;
    CancelButtonVisible = mode == Place || mode == PlaceAndDrag || mode == PanelDrag;
    DeleteModeIsActivated = mode == Delete;
    SelectingItemsToActivateMode = mode == ConnectActivables;
    HidePopups();
    OfferCommands();
    ShowMarkers();
    ColorBoard();
}

void VEXOEdytorView::OfferCommands() {
    const ObjectPtr& selected = CurrentQuestMapObject;
    if (!selected) return HideContextMenu();
    const auto* turning = SelectedAs<RotateableQuestMapObject>();
    const auto* running = SelectedAs<InitiallyActivableQuestMapObject>();
    const auto* goal = SelectedAs<InitiallyCompletableQuestMapObject>();

    ItemContextMenuIsVisible = currentEditorMode == Normal;
    SelectedItemIsRotateable = turning != nullptr;
    // Stays false for an object that does not rotate at all; SelectedItemIsRotateable tells the
    // two cases apart.
    SelectedItemCantRotate = turning && !turning->CanRotateRight();
    SelectedItemCanFlip = EditHelper::IsBigObject(selected->GetClass());
    // Still true while resizing, when the context menu is hidden, so the offer does not vanish in
    // the middle of the drag.
    SelectedItemCanResize = SelectedItemCanFlip && (currentEditorMode == Normal || currentEditorMode == Resize);
    SelectedItemCanActivate = running != nullptr;
    SelectedItemIsActivated = running && running->IsInitiallyActivated();
    SelectedItemCanChangeInitialState = goal && goal->CanSetInitiallyCompletedState();
    SelectedItemInitiallyCompleted = goal && goal->IsInitiallyCompleted();
    SelectedItemCanAttachObject = SelectedAs<QuestMapActivator>() != nullptr;
    SelectedItemCanDelete = !IsHero(*selected);
}

void VEXOEdytorView::ShowMarkers() {
    markers->HideSelection();
    const ObjectPtr& selected = CurrentQuestMapObject;
    // Link mode comes first because it also has a selection, which must not be null here;
    // otherwise the plain frame would be shown instead of the links.
    if (currentEditorMode == ConnectActivables) {
        markers->ShowLinks(*selected);
    } else if (selected) {
        markers->ShowFrame(selected->GetBoundaries(), Map().CanBePlacedAt(selected->GetPosition(), *selected));
    } else if (IsLayingBigObject()) {
        markers->ShowFrame(RectInt::Spanning(BigObjectPlacementPosition, BigObjectPlacementPosition));
        markers->ShowStart(BigObjectPlacementPosition);
    }
}

}  // namespace LumaroEditor
