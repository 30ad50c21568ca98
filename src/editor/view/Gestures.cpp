#include "editor/EnvironmentReader.h"
#include "editor/view/VEXOEdytorView.h"
#include "quest/play/scene/QuestSceneBuilder.h"

using namespace QuestModel;

namespace LumaroEditor {

using enum EditorMode;
using EnvironmentReader::SelectQuestMapTerrainTile;

void VEXOEdytorView::GameGridMouseClick(const PointerEvent& event) {
    OnHidePopups.Raise();
    const Vector2Int cell = GetGridPosition(event.position);
    // A drag that nothing took ends as a click, wherever it began.
    if (cell != GetGridPosition(event.pressPosition)) return;
    if (Mode == Normal) return MoveSelection(ObjectToPick(cell));
    if (!Map().CheckPosition(cell)) return;

    switch (Mode.Get()) {
        case Place: return PlaceItem(cell);
        case PanelDrag: return FinishBigObject(cell);
        case ConnectActivables: return ToggleLink(cell);
        case Delete:
            if (const ObjectPtr doomed = Map().FindOneAtPosition(cell)) DeleteItem(doomed);
            return;
        default: return;
    }
}

/// Of two characters the hero, who rides the beaver; otherwise the first in the map's order.
ObjectPtr VEXOEdytorView::ObjectToPick(Vector2Int cell) const {
    if (!Map().CheckPosition(cell)) return nullptr;
    const ObjectList here = Map().GetObjectsAt(cell);
    if (here.empty()) return nullptr;
    return *std::ranges::min_element(here, [](const ObjectPtr& first, const ObjectPtr& second) {
        return first->GetClass() == second->GetClass() && first->GetSlot().GetNumber() < second->GetSlot().GetNumber();
    });
}

bool VEXOEdytorView::AcceptsDrag(const PointerEvent& event) const {
    const Vector2Int cell = GetGridPosition(event.pressPosition);
    if (event.button != PointerButton::Primary || !Map().CheckPosition(cell)) return false;
    if (Mode == Normal) return ObjectToPick(cell) != nullptr;
    const UIQuestMapItemPtr& entry = CurrentEntry;
    return Mode == Place && (EditHelper::IsBigObject(entry->Type) || SelectQuestMapTerrainTile(*entry));
}

void VEXOEdytorView::GameGridBeginDrag(const PointerEvent& event) {
    startCell = GetGridPosition(event.pressPosition);
    if (Mode == Normal) CurrentQuestMapObject = ObjectToPick(startCell);
    SetMode(Mode == Normal ? Drag : PlaceAndDrag);
}

void VEXOEdytorView::GameGridMouseDrag(const PointerEvent& event) {
    if (Mode == Drag) {
        const QuestMapObject& carried = *CurrentQuestMapObject.Get();
        const Vector2Int target = MoveTarget(event);
        ShowCarried(MainCamera->ScreenToWorld(event.position) - MainCamera->ScreenToWorld(event.pressPosition));
        markers->ShowFrame(carried.GetBoundariesRelativeTo(target), carried.CanMoveTo(target));
    } else if (IsLayingBigObject()) {
        const Vector2Int end = DrawnEnd(event);
        markers->ShowFrame(RectInt::Spanning(startCell, end), end == startCell || CheckPlacement(end));
    } else if (Mode == PlaceAndDrag) {
        PaintAlong(event.position - event.delta, event.position);
    }
}

void VEXOEdytorView::GameGridEndDrag(const PointerEvent& event) {
    if (Mode == Drag) return EndMove(event);
    if (Mode == PlaceAndDrag) IsLayingBigObject() ? EndDrawing(event) : EndPainting(event);
}

void VEXOEdytorView::ShowCarried(Vector2 offset) {
    const Vector2 step = offset - std::exchange(carriedBy, offset);
    for (const Ref<SceneObject>& piece : sceneBuilder->FindQuestMapObjectGOs(CurrentQuestMapObject)) {
        piece->transform.localPosition += Vector3(step, 0);
        // It passes over everything, and is built anew when it is put down.
        if (!piece->TryGet<SortingGroup>()) piece->Add<SortingGroup>().sorting = {SortingLayer::Effects, 1};
    }
}

/// The cell by which the object was picked up goes to the cell under the pointer.
Vector2Int VEXOEdytorView::MoveTarget(const PointerEvent& event) const {
    return CurrentQuestMapObject.Get()->GetPosition() + GetClampGridPosition(event.position) - startCell;
}

void VEXOEdytorView::EndMove(const PointerEvent& event) {
    const ObjectPtr carried = CurrentQuestMapObject;
    const Vector2Int target = MoveTarget(event);
    if (!IsAbandoned(event) && carried->CanMoveTo(target)) carried->MoveTo(target);
    carriedBy = {};
    sceneBuilder->RebuildObject(carried);
    MoveSelection(carried);
    HandlerLevelModified();
}

/// A conveyor keeps to the row or the column along which the pointer has gone further.
Vector2Int VEXOEdytorView::DrawnEnd(const PointerEvent& event) const {
    const Vector2Int end = GetClampGridPosition(event.position);
    if (CurrentEntry.Get()->Type != ElementClass::Conveyor) return end;
    const Vector2 way = MainCamera->ScreenToWorld(event.position) - Vector2(startCell);
    return std::abs(way.x) >= std::abs(way.y) ? Vector2Int(end.x, startCell.y) : Vector2Int(startCell.x, end.y);
}

void VEXOEdytorView::EndDrawing(const PointerEvent& event) {
    const Vector2Int end = DrawnEnd(event);
    const auto drawn = CheckPlacement(end);
    ResumeTool();
    if (IsAbandoned(event)) return;
    if (drawn) return Add(*drawn);
    // A finger that never left its cell meant to tap.
    if (GetGridPosition(event.position) == startCell) BeginBigObject(startCell);
}

/// In small steps, so that a quick stroke leaves no gaps.
void VEXOEdytorView::PaintAlong(Vector2 from, Vector2 to) {
    constexpr float kStepPixels = 8;
    const QuestMapTerrainTile tile = *SelectQuestMapTerrainTile(*CurrentEntry.Get());
    const int steps = 1 + int(glm::distance(from, to) / kStepPixels);
    std::optional<Vector2Int> last;
    for (int step = 0; step <= steps; ++step) {
        const Vector2Int cell = GetGridPosition(Lerp(from, to, float(step) / float(steps)));
        if (std::exchange(last, cell) == cell || !Map().CheckPosition(cell)) continue;
        const QuestMapTerrainTile before = Map().GetTerrainTileAt(cell);
        if (before == tile || !Map().CanSetTerrainTile(cell, tile)) continue;
        stroke.push_back({cell, before});
        Map().SetTerrainTile(cell, tile);
    }
}

void VEXOEdytorView::EndPainting(const PointerEvent& event) {
    for (; !stroke.empty(); stroke.pop_back()) {
        if (IsAbandoned(event)) Map().SetTerrainTile(stroke.back().cell, stroke.back().before);
    }
    ResumeTool();
    HandlerLevelModified();
}

}  // namespace LumaroEditor
