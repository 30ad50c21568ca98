/*
 * Picks a tile's picture by its four neighbours. Refresh works out which sides join, takes the
 * first rule that fits them and the tile's own cell, and passes that rule's sprites, or the
 * defaults, to UpdateTile. Binding subscribes Refresh to changes of the map and of the sheet's
 * state, and calls it once, so the rules, the defaults and `joins` should be set before that.
 */
#include "quest/play/tiles/RuleSpriteTile.h"

#include <map>
#include <tuple>

#include "base/Random.h"
#include "level/board/RaycastInteraction.h"
#include "level/scenery/Ground.h"
#include "quest/play/tiles/QuestMapObjectTile.h"

using namespace QuestModel;
using Rule = RuleSpriteTileNeighborhoodRule;

bool Rule::DoesExist(Vector2Int cell, const QuestMap& map, const QuestMapElement& element) {
    // Beyond the edge nothing exists, so by this test a tile does not join the outside of the map.
    if (!map.CheckPosition(cell)) return false;
    // Relies on the order of ElementClass: everything up to TerrainHill is terrain, of which a
    // cell is asked directly, and what comes after it is sought among the objects.
    if (element.GetClass() <= ElementClass::TerrainHill) {
        return map.GetTerrainTileAt(cell).IsInstanceOf(element.GetClass(), element.GetSlot());
    }
    return map.FindOneAtPosition(cell, element.GetClass(), element.GetSlot()) != nullptr;
}

bool Rule::DoesExist(Vector2Int cell, const QuestMap& map, const std::string& text) {
    // "Obstacle#B" is split at 8 into the class name "QuestMapObstacle" and the slot "B". Without
    // a mark, `npos` makes `substr` take the whole text, and any slot will do.
    const size_t mark = text.find('#');
    return map.CheckPosition(cell) && std::ranges::any_of(map.GetElementsAt(cell), [&](const QuestMapElement* element) {
               return GetClassName(element->GetClass()) == "QuestMap" + text.substr(0, mark) &&
                      (mark == text.npos || element->GetSlotName() == text.substr(mark + 1));
           });
}

bool Rule::IsMatch(Vector2Int cell, const QuestMap& map, const Neighbors& joined) const {
    // Must keep the order of `Utils::Direction`, because `joined` is read with the same index.
    const std::array wanted{northNeighbor, eastNeighbor, southNeighbor, westNeighbor};
    for (size_t side = 0; side < wanted.size(); ++side) {
        if (wanted[side] != TileType::DontCare && joined[side] != (wanted[side] == TileType::This)) return false;
    }
    return HereExistsAlso.empty() || DoesExist(cell, map, HereExistsAlso);
}

const std::vector<Rule>& JoiningRules(const std::string& stem, const std::string& activatedStem,
                                      const std::string& lone) {
    // Each set is built once and then shared. The returned reference stays valid, since a map does
    // not move its entries when others are added.
    static std::map<std::tuple<std::string, std::string, std::string>, std::vector<Rule>> known;
    std::vector<Rule>& rules = known[{stem, activatedStem, lone}];
    // A new set starts empty and gets sixteen rules; a known one already has them and skips the
    // loop.
    for (size_t sides = rules.size(); sides < 16; ++sides) {
        Rule& rule = rules.emplace_back();
        const std::array wanted{&rule.northNeighbor, &rule.eastNeighbor, &rule.southNeighbor, &rule.westNeighbor};
        std::vector<Vector2Int> joined;
        for (size_t side = 0; side < wanted.size(); ++side) {
            // Each bit of `sides` stands for one side: 5 has bits 0 and 2, so north and south join
            // while east and west must not.
            const bool joins = sides >> side & 1;
            *wanted[side] = joins ? Rule::TileType::This : Rule::TileType::NotThis;
            if (joins) joined.push_back(Utils::StepOf(Utils::Direction(side)));
        }
        // With the origin as the cell, the cells asked about are plain steps, which can be looked
        // up in `joined`.
        const std::string ending =
            JoinedSides({}, [&](Vector2Int step) { return std::ranges::count(joined, step) > 0; });
        // `lone` replaces only the plain picture without joined sides; the activated one still
        // comes from its stem.
        rule.sprites = {ending.empty() && !lone.empty() ? lone : stem + ending};
        if (!activatedStem.empty()) rule.activatedSprites = {activatedStem + ending};
    }
    return rules;
}

size_t VariantAt(Vector2Int cell, size_t count) {
    // The cell is the seed: (2, 1) gives 33, and so does (33, 0), so those two look alike. The
    // count must not be zero, as it is a divisor.
    return Random(std::uint64_t(cell.x + 31 * cell.y)).Next() % count;
}

void RuleSpriteTile::BindQuestMapElement(QuestMap& map, const QuestMapElement& element, Vector2Int cell) {
    questMap = map;
    questMapElement = element;
    tilePosition = cell;
    map.onChange.Add(this, &RuleSpriteTile::Refresh);
    if (auto* sheet = renderer.object.TryGet<RaycastInteraction>())
        sheet->onStateChanged.Add(this, &RuleSpriteTile::Refresh);
    Refresh();
}

void RuleSpriteTile::Refresh() {
    // An object can be moved after it was bound.
    if (const auto* tile = object.TryGet<GenericQuestMapObjectTile>()) tilePosition = tile->GetTilePosition();
    Rule::Neighbors joined{};
    for (size_t side = 0; side < joined.size(); ++side) {
        const Vector2Int cell = tilePosition + Utils::StepOf(Utils::Direction(side));
        // When set, `joins` replaces the comparison by class and slot altogether.
        joined[side] = joins ? joins(*questMap, cell) : Rule::DoesExist(cell, *questMap, *questMapElement);
    }
    const auto rule =
        std::ranges::find_if(rules, [&](auto& one) { return one.IsMatch(tilePosition, *questMap, joined); });
    const bool matches = rule != rules.end();
    // The two lists fall back separately, so a rule without activated sprites still supplies its
    // plain ones.
    UpdateTile(matches && !rule->sprites.empty() ? rule->sprites : defaultSprites,
               matches && !rule->activatedSprites.empty() ? rule->activatedSprites : defaultActivatedSprites);
}

void RuleSpriteTile::UpdateTile(const std::vector<Sprite>& set, const std::vector<Sprite>& activatedSet) {
    // Both states are chosen each time, because the sheet keeps both textures, whichever is shown
    // now.
    const Sprite plain = Choose(set, lastSelectedSprite);
    const Sprite activated = Choose(activatedSet, lastSelectedActivatedSprite);
    auto* sheet = renderer.object.TryGet<RaycastInteraction>();
    renderer.sprite = sheet && sheet->isCheckedOrPicked ? activated : plain;
    if (!sheet) return;
    sheet->ActivatedTexture = activated;
    sheet->DeactivatedTexture = plain;
}

Sprite RuleSpriteTile::Choose(const std::vector<Sprite>& set, std::optional<Sprite>& last) const {
    if (set.empty()) return {};
    // The earlier choice holds while the set still contains it, even if the tile has moved, so a
    // refresh does not change the look without need.
    if (!last || std::ranges::count(set, *last) == 0) last = set[VariantAt(tilePosition, set.size())];
    return *last;
}
