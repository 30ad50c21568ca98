/*
 * Works out where an entry or an object of the map could go, without changing the map. An entry
 * becomes a few fresh objects, which are tried on cells against the map's own rule until one fits.
 * Some methods hand the fitting object back as a placement, ready to be added, while others sweep
 * the map and list the cells to keep bright.
 */
#include "editor/EnvironmentReader.h"
#include "editor/view/VEXOEdytorView.h"
#include "quest/model/rules/QuestMapValidationRules.h"

using namespace QuestModel;

namespace LumaroEditor {

namespace {

/// Fresh objects of an entry: one for each way in which it can lie, and none for terrain.
ObjectList CandidatesOf(const UIQuestMapItem& entry) {
    const auto& configuration = VEXOEditorConfiguration::Instance();
    const int length = configuration.ElementLengths.at(0).Len;
    const int lanes = configuration.TracksLengths.at(0).Len;
    ObjectList candidates;
    for (EditorDirection way : configuration.Directions) {
        const ObjectPtr candidate = EnvironmentReader::SelectQuestMapElement(entry, way.Direction, length, lanes);
        // Terrain gives null, so the list stays empty, and callers that accept terrain read an
        // empty list that way.
        if (!candidate) break;
        // An object that covers the same cells whichever way it points leaves one candidate, the
        // one for the first configured direction.
        const auto coversTheSame = [&](const ObjectPtr& other) {
            return other->GetBoundaries() == candidate->GetBoundaries();
        };
        if (std::ranges::none_of(candidates, coversTheSame)) candidates.push_back(candidate);
    }
    return candidates;
}

ObjectPtr FirstToFit(const QuestMap& map, const ObjectList& candidates, Vector2Int cell) {
    // The order of the candidates decides: the first that fits wins, even if a later one would fit
    // too.
    const auto found =
        std::ranges::find_if(candidates, [&](const ObjectPtr& object) { return map.CanBePlacedAt(cell, *object); });
    return found == candidates.end() ? nullptr : *found;
}

template <class Test>
std::vector<Vector2Int> CellsWhere(const QuestMap& map, Test holds) {
    std::vector<Vector2Int> cells;
    for (Vector2Int cell : map.GetArea().Cells()) {
        if (holds(cell)) cells.push_back(cell);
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

std::optional<Placement> VEXOEdytorView::CheckPlacement(Vector2Int end, bool standsUpright) const {
    // The current entry must be one that yields an object, not terrain, and the start must already
    // be set.
    const auto drawn = EditHelper::Draw(*EnvironmentReader::SelectQuestMapElement(*CurrentEntry),
                                        BigObjectPlacementPosition, end, standsUpright);
    return Fits(drawn) ? drawn : std::nullopt;
}

bool VEXOEdytorView::CanDropItemAt(Vector2Int cell) const {
    if (CurrentQuestMapTerrainTile) return Map().CanSetTerrainTile(cell, *CurrentQuestMapTerrainTile);
    return CanPlaceItemAt(*CurrentEntry, cell).has_value();
}

bool VEXOEdytorView::CheckPosibleItemPlacement(const UIQuestMapItem& entry, const Cells& cells) const {
    const ObjectList candidates = CandidatesOf(entry);
    if (candidates.empty()) return true;
    // The limit is asked once, with the first candidate standing for the entry, before the search
    // through the cells, which stops at the first one with room.
    return QuestMapValidationRules::CheckInstanceLimitRequirements(Map(), *candidates.front(), nullptr) &&
           std::ranges::any_of(cells, [&](Vector2Int cell) { return FirstToFit(Map(), candidates, cell) != nullptr; });
}

VEXOEdytorView::Cells VEXOEdytorView::FreeCellsFirst() const {
    Cells cells = Map().GetArea().Cells();
    // Empty cells move to the front, but the partition is not stable, so the order within either
    // part is not kept.
    std::ranges::partition(cells, [&](Vector2Int cell) { return Map().GetObjectsAt(cell).empty(); });
    return cells;
}

VEXOEdytorView::Cells VEXOEdytorView::CellsToPlace(const UIQuestMapItem& entry) const {
    const ObjectList candidates = CandidatesOf(entry);
    return CellsWhere(Map(),
                      [&](Vector2Int cell) { return candidates.empty() || FirstToFit(Map(), candidates, cell); });
}

VEXOEdytorView::Cells VEXOEdytorView::CellsToEnd() const {
    // The start is listed whether or not the object could end there.
    return CellsWhere(Map(),
                      [&](Vector2Int cell) { return cell == BigObjectPlacementPosition || CheckPlacement(cell); });
}

VEXOEdytorView::Cells VEXOEdytorView::CellsToMove(const QuestMapObject& moved) const {
    Cells covered;
    for (Vector2Int anchor : CellsWhere(Map(), [&](Vector2Int cell) { return moved.CanMoveTo(cell); })) {
        // Footprints of neighbouring anchors overlap, so a cell can be listed twice: an object
        // that covers its anchor and the cell to the right, and can go to columns 3 and 4, gives
        // 3, 4, 4, 5.
        for (Vector2Int cell : moved.GetBoundariesRelativeTo(anchor).Cells()) covered.push_back(cell);
    }
    return covered;
}

}  // namespace LumaroEditor
