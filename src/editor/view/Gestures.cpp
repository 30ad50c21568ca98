#include "base/Log.h"
#include "editor/view/VEXOEdytorView.h"
#include "quest/play/scene/QuestSceneBuilder.h"

using namespace QuestModel;

namespace LumaroEditor {

using enum EditorMode;

void VEXOEdytorView::GameGridMouseClick(const PointerEvent& event) {
    HidePopups();
    const Vector2Int cell = GetGridPosition(event.position);
    // A drag that nothing took ends as a click, wherever it began.
    if (cell != GetGridPosition(event.pressPosition)) return;
    if (currentEditorMode == Normal) return MoveSelection(ObjectToPick(cell));
    if (!Map().CheckPosition(cell)) return;

    switch (currentEditorMode) {
        case Place: {
            Log::Debug("Try PLACE at" + ToString(cell));
            return PlaceItem(cell);
        }
        case PanelDrag: {
            Log::Debug("FINISH BIG OBJECT AT POSTION: " + ToString(cell));
            return FinishBigObject(cell);
        }
        case ConnectActivables: return ToggleLink(cell);
        case Delete: {
            Log::Debug("Try DELETE at" + ToString(cell));
            // The hero stays, and hides what he stands on: the eraser takes that, which nothing else could reach.
            const ObjectList here = Map().GetObjectsAt(cell);
            const auto beneath = std::ranges::find_if(here, [](const ObjectPtr& object) { return !IsHero(*object); });
            if (beneath != here.end()) return DeleteItem(*beneath);
            if (!here.empty()) DeleteItem(here.front());
            return;
        }
        default: return;
    }
}

/// Objects of one class go by their slots, so that the hero is picked before the beaver he rides. Slots of different
/// classes cannot be compared, and then the first in the map's order is picked, as a drag does.
ObjectPtr VEXOEdytorView::ObjectToPick(Vector2Int cell) const {
    if (!Map().CheckPosition(cell)) return nullptr;
    const ObjectList here = Map().GetObjectsAt(cell);
    if (here.empty()) return nullptr;
    const ElementClass type = here.front()->GetClass();
    if (!std::ranges::all_of(here, [&](const ObjectPtr& object) { return object->GetClass() == type; }))
        return here.front();
    return *std::ranges::min_element(here, {}, [](const ObjectPtr& object) { return object->GetSlot().GetNumber(); });
}

bool VEXOEdytorView::AcceptsDrag(const PointerEvent& event) const {
    const Vector2Int cell = GetGridPosition(event.pressPosition);
    if (event.button != PointerButton::Primary || !Map().CheckPosition(cell)) return false;
    if (currentEditorMode == Normal) return ObjectToPick(cell) != nullptr;
    return currentEditorMode == Place && (EditHelper::IsBigObject(CurrentEntry->Type) || CurrentQuestMapTerrainTile);
}

void VEXOEdytorView::GameGridBeginDrag(const PointerEvent& event) {
    const Vector2Int cell = GetGridPosition(event.pressPosition);
    if (currentEditorMode == Normal) {
        draggingStartPickUpPosition = GetGridPositionFloat(event.pressPosition);
        CurrentQuestMapObject = ObjectToPick(cell);
        SetEditorMode(Drag);
    } else {
        Log::Debug((CurrentQuestMapTerrainTile ? "BEGIN Drag BIG TERRAIN at" : "BEGIN Drag BIG OBJECT at") +
                   ToString(cell));
        BigObjectPlacementPosition = cell;
        SetEditorMode(PlaceAndDrag);
    }
}

void VEXOEdytorView::GameGridMouseDrag(const PointerEvent& event) {
    if (currentEditorMode == Drag) {
        const QuestMapObject& carried = *CurrentQuestMapObject.Get();
        const Vector2Int target = MoveTarget(event);
        ShowCarried(GetGridPositionFloat(event.position));
        markers->ShowFrame(carried.GetBoundariesRelativeTo(target), carried.CanMoveTo(target));
    } else if (IsLayingBigObject()) {
        const Vector2Int start = BigObjectPlacementPosition;
        const Vector2Int end = DrawnEnd(event);
        markers->ShowFrame(RectInt::Spanning(start, end), end == start || CheckPlacement(end));
    } else if (currentEditorMode == PlaceAndDrag) {
        PaintAlong(event.position - event.delta, event.position);
    }
}

void VEXOEdytorView::GameGridEndDrag(const PointerEvent& event) {
    if (currentEditorMode == Drag) return EndMove(event);
    if (currentEditorMode == PlaceAndDrag) IsLayingBigObject() ? EndDrawing(event) : EndPainting(event);
}

/// Only a lever follows the pointer off the board.
void VEXOEdytorView::ShowCarried(Vector2 pointer) {
    if (CurrentQuestMapObject.Get()->IsInstanceOf(ElementClass::Activator)) {
        Log::Debug("Draging QuestMapActivable");
    } else {
        pointer = {std::clamp(pointer.x, 0.0f, float(Map().GetCols() - 1)),
                   std::clamp(pointer.y, 0.0f, float(Map().GetRows() - 1))};
    }
    const Vector2 offset = pointer - draggingStartPickUpPosition;
    const Vector2 step = offset - std::exchange(GridElementsToDragTranslation, offset);
    for (const Ref<SceneObject>& piece : sceneBuilder->FindQuestMapObjectGOs(CurrentQuestMapObject)) {
        piece->transform.localPosition += Vector3(step, 0);
        // It passes over everything, and is built anew when it is put down.
        if (!piece->TryGet<SortingGroup>()) piece->Add<SortingGroup>().sorting = {SortingLayer::Effects, 1};
    }
}

/// The cell by which the object was picked up goes to the cell under the pointer.
Vector2Int VEXOEdytorView::MoveTarget(const PointerEvent& event) const {
    const Vector2Int grabbed = EditHelper::GetGridCoordinates(draggingStartPickUpPosition);
    return CurrentQuestMapObject.Get()->GetPosition() + GetClampGridPosition(event.position) - grabbed;
}

void VEXOEdytorView::EndMove(const PointerEvent& event) {
    const ObjectPtr carried = CurrentQuestMapObject;
    const Vector2Int target = MoveTarget(event);
    if (!IsAbandoned(event) && carried->CanMoveTo(target)) carried->MoveTo(target);
    GridElementsToDragTranslation = {};
    sceneBuilder->RebuildObject(carried);
    MoveSelection(carried);
    HandlerLevelModified();
    Log::Debug("Disable DRAG");
}

/// The pointer has gone further up or down than to the side.
bool VEXOEdytorView::IsDrawnUpright(const PointerEvent& event) const {
    const Vector2 way = GetGridPositionFloat(event.position) - Vector2(BigObjectPlacementPosition);
    return std::abs(way.y) > std::abs(way.x);
}

/// A conveyor keeps to the row or the column of its start.
Vector2Int VEXOEdytorView::DrawnEnd(const PointerEvent& event) const {
    const Vector2Int start = BigObjectPlacementPosition;
    const Vector2Int end = GetClampGridPosition(event.position);
    if (CurrentEntry->Type != ElementClass::Conveyor) return end;
    return IsDrawnUpright(event) ? Vector2Int(start.x, end.y) : Vector2Int(end.x, start.y);
}

void VEXOEdytorView::EndDrawing(const PointerEvent& event) {
    Log::Debug("END Drag BIG OBJECT from " + ToString(BigObjectPlacementPosition) + " TO " + ToString(DrawnEnd(event)));
    const auto drawn = CheckPlacement(DrawnEnd(event), IsDrawnUpright(event));
    ResumeTool();
    if (IsAbandoned(event)) return;
    if (drawn) return Add(*drawn);
    // A finger that never left its cell meant to tap.
    if (GetGridPosition(event.position) == BigObjectPlacementPosition) BeginBigObject(BigObjectPlacementPosition);
}

/// In small steps, so that a quick stroke leaves no gaps.
void VEXOEdytorView::PaintAlong(Vector2 from, Vector2 to) {
    constexpr float kStepPixels = 8;
    const QuestMapTerrainTile tile = *CurrentQuestMapTerrainTile;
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
