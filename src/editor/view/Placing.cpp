/*
 * Puts the current entry on the map, by a tap or by a drop from the panel. Small objects and
 * terrain go down at once, while a conveyor or a track first gets a start, which switches to
 * PanelDrag, and then an end. Changes to the map are followed by HandlerLevelModified.
 */
#include "base/Log.h"
#include "editor/view/VEXOEdytorView.h"
#include "shell/audio/Audio.h"

using namespace QuestModel;

namespace LumaroEditor {

using enum EditorMode;

void VEXOEdytorView::PlaceItem(Vector2Int cell) {
    if (EditHelper::IsBigObject(CurrentEntry->Type)) return BeginBigObject(cell);
    // Terrain never yields a placement, so it falls through to the tile below; an object without
    // room ends there too, and nothing changes.
    if (const auto placement = CanPlaceItemAt(*CurrentEntry, cell)) return Add(*placement);
    if (!CurrentQuestMapTerrainTile || !CanDropItemAt(cell)) return;
    Map().SetTerrainTile(cell, *CurrentQuestMapTerrainTile);
    HandlerLevelModified();
}

void VEXOEdytorView::Add(const Placement& placement) {
    Map().AddObject(placement.position, placement.object);
    AudioManager::PlayButtonPop();
    HandlerLevelModified();
}

bool VEXOEdytorView::IsLayingBigObject() const {
    return currentEditorMode == PanelDrag ||
           (currentEditorMode == PlaceAndDrag && EditHelper::IsBigObject(CurrentEntry->Type));
}

void VEXOEdytorView::BeginBigObject(Vector2Int cell) {
    // The placement itself is thrown away: what counts is that the entry fits on the start cell in
    // some direction.
    if (!CanPlaceItemAt(*CurrentEntry, cell)) return;
    BigObjectPlacementPosition = cell;
    SetEditorMode(PanelDrag);
}

void VEXOEdytorView::FinishBigObject(Vector2Int cell) {
    const auto placement = CheckPlacement(cell);
    // The mode is left as it is, so the start stays and another end can be tapped.
    if (!placement)
        return cell == BigObjectPlacementPosition ? AudioManager::PlayBounce() : AudioManager::PlayResultLose();
    AudioManager::PlayBounce();
    Map().AddObject(placement->position, placement->object);
    ResumeTool();
    HandlerLevelModified();
}

void VEXOEdytorView::BeginDrop(const UIQuestMapItemPtr& entry) {
    CurrentQuestMapObject = nullptr;
    SetCurrentEntry(entry);
    // Set before the mode changes, so that whatever reacts to the change already sees the drop
    // under way.
    isDropping = true;
    SetEditorMode(Place);
}

std::optional<Vector2Int> VEXOEdytorView::DropCell(const PointerEvent& event) const {
    const Vector2Int cell = GetGridPosition(event.position);
    const bool isOnBoard = !IsAbandoned(event) && event.over == GameGrid && Map().CheckPosition(cell);
    return isOnBoard ? std::optional(cell) : std::nullopt;
}

void VEXOEdytorView::HoverDrop(const PointerEvent& event) {
    const auto cell = DropCell(event);
    if (!cell) return markers->HideSelection();
    const auto placement = CanPlaceItemAt(*CurrentEntry, *cell);
    // A conveyor or a track shows just the cell under the pointer, because a drop there sets its
    // start and not its full extent.
    const bool isWhole = placement && !EditHelper::IsBigObject(CurrentEntry->Type);
    markers->ShowFrame(isWhole ? placement->Footprint() : RectInt::Spanning(*cell, *cell), CanDropItemAt(*cell));
}

void VEXOEdytorView::DropItem(const PointerEvent& event) {
    isDropping = false;
    const auto cell = DropCell(event);
    Log::Debug(cell ? "Try DROP at" + ToString(*cell) : "DRAG OUTSIDE GRID");
    if (cell) PlaceItem(*cell);
    // Dropping a conveyor or a track may have entered PanelDrag, which still needs the dropped
    // entry to finish it. ResumeTool would replace that entry with the selected group's, or with
    // null.
    if (currentEditorMode != PanelDrag) ResumeTool();
}

}  // namespace LumaroEditor
