#include "editor/EnvironmentReader.h"
#include "editor/view/VEXOEdytorView.h"

using namespace QuestModel;

namespace LumaroEditor {

namespace {

/// Fresh objects of an entry: one for each way in which it can lie, and none for terrain.
ObjectList CandidatesOf(const UIQuestMapItem& entry) {
    ObjectList candidates;
    for (Utils::Direction direction : VEXOEditorConfiguration::Instance().Directions) {
        const ObjectPtr candidate = EnvironmentReader::SelectQuestMapElement(entry, direction);
        if (!candidate) break;
        const auto coversTheSame = [&](const ObjectPtr& other) {
            return other->GetBoundaries() == candidate->GetBoundaries();
        };
        if (std::ranges::none_of(candidates, coversTheSame)) candidates.push_back(candidate);
    }
    return candidates;
}

ObjectPtr FirstToFit(const QuestMap& map, const ObjectList& candidates, Vector2Int cell) {
    const auto found =
        std::ranges::find_if(candidates, [&](const ObjectPtr& object) { return map.CanBePlacedAt(cell, *object); });
    return found == candidates.end() ? nullptr : *found;
}

template <class Test>
std::vector<Vector2Int> CellsWhere(const QuestMap& map, Test holds, std::size_t enough = SIZE_MAX) {
    std::vector<Vector2Int> cells;
    for (Vector2Int cell : map.GetArea().Cells()) {
        if (holds(cell)) cells.push_back(cell);
        if (cells.size() == enough) break;
    }
    return cells;
}

}  // namespace

bool VEXOEdytorView::Fits(const std::optional<Placement>& placement, const QuestMapObject* replaced) const {
    return placement && Map().CanBePlacedAt(placement->position, *placement->object, replaced);
}

std::optional<Placement> VEXOEdytorView::CanPlaceItemAt(const UIQuestMapItem& entry, Vector2Int cell) const {
    const ObjectPtr fitting = FirstToFit(Map(), CandidatesOf(entry), cell);
    return fitting ? std::optional(Placement{fitting, cell}) : std::nullopt;
}

std::optional<Placement> VEXOEdytorView::CheckPlacement(Vector2Int end) const {
    const auto drawn = EditHelper::Draw(*EnvironmentReader::SelectQuestMapElement(*CurrentEntry.Get()), startCell, end);
    return Fits(drawn) ? drawn : std::nullopt;
}

bool VEXOEdytorView::CheckPosibleItemPlacement(const UIQuestMapItem& entry) const {
    return !CellsToPlace(entry, 1).empty();
}

VEXOEdytorView::Cells VEXOEdytorView::CellsToPlace(const UIQuestMapItem& entry, std::size_t enough) const {
    const ObjectList candidates = CandidatesOf(entry);
    return CellsWhere(
        Map(), [&](Vector2Int cell) { return candidates.empty() || FirstToFit(Map(), candidates, cell); }, enough);
}

VEXOEdytorView::Cells VEXOEdytorView::CellsToEnd() const {
    return CellsWhere(Map(), [&](Vector2Int cell) { return cell == startCell || CheckPlacement(cell); });
}

VEXOEdytorView::Cells VEXOEdytorView::CellsToMove(const QuestMapObject& moved) const {
    Cells covered;
    for (Vector2Int anchor : CellsWhere(Map(), [&](Vector2Int cell) { return moved.CanMoveTo(cell); })) {
        for (Vector2Int cell : moved.GetBoundariesRelativeTo(anchor).Cells()) covered.push_back(cell);
    }
    return covered;
}

}  // namespace LumaroEditor
