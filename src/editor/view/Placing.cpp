#include "editor/EnvironmentReader.h"
#include "editor/view/VEXOEdytorView.h"
#include "shell/audio/Audio.h"

using namespace QuestModel;

namespace LumaroEditor {

using enum EditorMode;

void VEXOEdytorView::PlaceItem(Vector2Int cell) {
    const UIQuestMapItem& entry = *CurrentEntry.Get();
    if (EditHelper::IsBigObject(entry.Type)) return BeginBigObject(cell);
    if (const auto placement = CanPlaceItemAt(entry, cell)) return Add(*placement);

    const auto tile = EnvironmentReader::SelectQuestMapTerrainTile(entry);
    if (!tile || !Map().CanSetTerrainTile(cell, *tile)) return;
    Map().SetTerrainTile(cell, *tile);
    HandlerLevelModified();
}

void VEXOEdytorView::Add(const Placement& placement) {
    Map().AddObject(placement.position, placement.object);
    AudioManager::PlayButtonPop();
    HandlerLevelModified();
}

bool VEXOEdytorView::IsLayingBigObject() const {
    return Mode == PanelDrag || (Mode == PlaceAndDrag && EditHelper::IsBigObject(CurrentEntry.Get()->Type));
}

void VEXOEdytorView::BeginBigObject(Vector2Int cell) {
    if (!CanPlaceItemAt(*CurrentEntry.Get(), cell)) return;
    startCell = cell;
    SetMode(PanelDrag);
}

void VEXOEdytorView::FinishBigObject(Vector2Int cell) {
    const auto placement = CheckPlacement(cell);
    if (!placement) return cell == startCell ? AudioManager::PlayBounce() : AudioManager::PlayResultLose();
    AudioManager::PlayBounce();
    ResumeTool();
    Add(*placement);
}

void VEXOEdytorView::BeginDrop(const UIQuestMapItemPtr& entry) {
    CurrentQuestMapObject = nullptr;
    CurrentEntry = entry;
    SetMode(Place);
}

std::optional<Vector2Int> VEXOEdytorView::DropCell(const PointerEvent& event) const {
    const Vector2Int cell = GetGridPosition(event.position);
    const bool isOnBoard = !IsAbandoned(event) && event.over == GameGrid && Map().CheckPosition(cell);
    return isOnBoard ? std::optional(cell) : std::nullopt;
}

void VEXOEdytorView::HoverDrop(const PointerEvent& event) {
    const auto cell = DropCell(event);
    if (!cell) return markers->HideAll();
    const UIQuestMapItem& entry = *CurrentEntry.Get();
    const auto placement = CanPlaceItemAt(entry, *cell);
    const auto tile = EnvironmentReader::SelectQuestMapTerrainTile(entry);
    const bool isWhole = placement && !EditHelper::IsBigObject(entry.Type);
    markers->ShowFrame(isWhole ? placement->Footprint() : RectInt::Spanning(*cell, *cell),
                       tile ? Map().CanSetTerrainTile(*cell, *tile) : placement.has_value());
}

void VEXOEdytorView::DropItem(const PointerEvent& event) {
    if (const auto cell = DropCell(event)) PlaceItem(*cell);
    if (Mode != PanelDrag) ResumeTool();
}

}  // namespace LumaroEditor
