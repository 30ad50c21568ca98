/*
 * Decides whether an object may be placed at a position and whether a map holds acceptable numbers
 * of each kind. Placement is a search for one permission that grants it, among the terrain table
 * and the bridge rule. Numbers work the other way round: every limit that applies must hold. The
 * two checks are independent, so a caller who wants both must ask for both. The tables are
 * constant and shared by all maps.
 */
#include "quest/model/rules/QuestMapValidationRules.h"

#include <algorithm>

#include "quest/model/map/QuestMap.h"

namespace QuestModel {
namespace {

using enum ElementClass;

// The tables below copy these while they are being initialised, so these must stay defined above
// them.
const QuestMapObjectType kHero{Character, CharacterSlot::Main};
const QuestMapObjectType kBeaverA{Character, CharacterSlot::A};
const QuestMapObjectType kBeaverB{Character, CharacterSlot::B};
const QuestMapObjectType kBeaverC{Character, CharacterSlot::C};

// Who, on what, with whom.
const QuestMapObjectTerrainPermission kTerrainPermissions[] = {
    {Obstacle, TerrainPlain},
    {Obstacle, TerrainHill},
    {Island, TerrainWater},

    {kHero, TerrainPlain},
    {kHero, TerrainHill},
    {kHero, TerrainPlain, Checkpoint},
    {kHero, TerrainHill, Checkpoint},
    {kHero, TerrainPlain, DropZone},
    {kHero, TerrainHill, DropZone},
    {kHero, TerrainPlain, Track},
    {kHero, TerrainPlain, Pickable},
    {kHero, TerrainHill, Pickable},
    {kHero, TerrainPlain, Collectible},
    {kHero, TerrainHill, Collectible},
    {kHero, TerrainWater, Bridge},
    {kHero, TerrainPlain, Bridge},
    {kHero, TerrainHill, Bridge},
    {kHero, TerrainWater, kBeaverA},
    {kHero, TerrainWater, kBeaverB},
    {kHero, TerrainWater, kBeaverC},

    {kBeaverA, TerrainWater},
    {kBeaverA, TerrainWater, kHero},
    {kBeaverB, TerrainWater},
    {kBeaverB, TerrainWater, kHero},
    {kBeaverC, TerrainWater},
    {kBeaverC, TerrainWater, kHero},

    {Checkpoint, TerrainPlain},
    {Checkpoint, TerrainPlain, kHero},
    {Checkpoint, TerrainHill},
    {Checkpoint, TerrainHill, kHero},
    {ActivableCheckpoint, TerrainPlain},
    {ActivableCheckpoint, TerrainHill},
    {Activator, TerrainPlain},
    {Activator, TerrainHill},

    {Collectible, TerrainPlain},
    {Collectible, TerrainPlain, kHero},
    {Collectible, TerrainHill},
    {Collectible, TerrainHill, kHero},
    {Pickable, TerrainPlain},
    {Pickable, TerrainPlain, kHero},
    {Pickable, TerrainHill},
    {Pickable, TerrainHill, kHero},
    {DropZone, TerrainPlain},
    {DropZone, TerrainPlain, kHero},
    {DropZone, TerrainHill},
    {DropZone, TerrainHill, kHero},

    {Conveyor, TerrainPlain},
    {Teleport, TerrainPlain},
    {Teleport, TerrainHill},
    {Special, TerrainPlain},
    {Special, TerrainHill},
    {Track, TerrainPlain},
    {Track, TerrainPlain, kHero},
};

// Bridges have no row in the terrain table, because their ends and middle may lie on different
// terrain; this rule alone can grant them a place.
const QuestMapBridgePlacementPermission kBridgePermission;

// Kind, required, at least, at most.
const QuestMapObjectInstanceLimitRequirement kInstanceLimits[] = {
    {kHero, false, 1, 1},
    {kBeaverA, false, 0, 1},
    {kBeaverB, false, 0, 1},
    {kBeaverC, false, 0, 1},
    {{Teleport, TeleportSlot::A}, false, 2, 2},
    {{Teleport, TeleportSlot::B}, false, 2, 2},
    {{Teleport, TeleportSlot::C}, false, 2, 2},
    {{Teleport, TeleportSlot::D}, false, 2, 2},
    {{Activator, ActivatorSlot::A}, false, 0, 1},
    {{Activator, ActivatorSlot::B}, false, 0, 1},
    {{Activator, ActivatorSlot::C}, false, 0, 1},
    {{Activator, ActivatorSlot::D}, false, 0, 1},
};

/// How many objects reach into `footprint`, but for the two that count as absent. Nothing, as soon as one of them is
/// not of the `welcome` kind.
std::optional<int> CountCompanions(const QuestMap& map, const RectInt& footprint, const QuestMapObject& object,
                                   const QuestMapObject* ignored, const std::optional<QuestMapObjectType>& welcome) {
    // Zero and no value mean different things to the callers: zero is an empty footprint, no value
    // is an unwelcome neighbour.
    int count = 0;
    for (const ObjectPtr& other : map.GetAllObjects()) {
        // Skipping the object itself lets one that already stands on the map be tested for a move
        // that overlaps its present place.
        if (!other->GetBoundaries().Overlaps(footprint) || other.get() == &object || other.get() == ignored) continue;
        // Without a welcome kind, any neighbour at all refuses.
        if (!welcome || !other->IsInstanceOf(*welcome)) return {};
        ++count;
    }
    return count;
}

}  // namespace

bool QuestMapObjectTerrainPermission::IsGranted(const QuestMap& map, Vector2Int position, const QuestMapObject& object,
                                                const QuestMapObject* ignored) const {
    if (!IsApplicableTo(object)) return false;
    const RectInt footprint = object.GetBoundariesRelativeTo(position);
    // Must come before the terrain is read, so that tiles are looked up only for a footprint the
    // map has accepted.
    if (!map.CheckBoundaries(footprint)) return false;
    for (Vector2Int cell : footprint.Cells()) {
        // Every cell must be of the one class, so a footprint that straddles two classes is
        // refused by each row.
        if (map.GetTerrainTileAt(cell).GetClass() != terrain) return false;
    }
    const auto companions = CountCompanions(map, footprint, object, ignored, companion);
    // A named companion must be present, not merely tolerated. On water, the hero with beaver A is
    // granted by that row, but the hero alone finds 0 companions and is refused. On plain ground
    // with a checkpoint, the row without a companion refuses and the Checkpoint row grants. The
    // hero's partners need a mirrored row of their own to be placed where the hero already stands.
    return companions && (!companion || *companions > 0);
}

bool QuestMapBridgePlacementPermission::IsGranted(const QuestMap& map, Vector2Int position,
                                                  const QuestMapObject& object, const QuestMapObject* ignored) const {
    if (!IsApplicableTo(object)) return false;
    const RectInt footprint = object.GetBoundariesRelativeTo(position);
    // Only the presence of a value matters here: a bridge may be placed with the hero or without.
    if (!map.CheckBoundaries(footprint) || !CountCompanions(map, footprint, object, ignored, kHero)) return false;

    // The maximums lie one past the last cell, hence the - 1. The minimum and maximum corners are
    // the two ends whichever way the bridge runs, and `position` is taken as its middle.
    const TerrainLevel first = map.GetTerrainTileAt({footprint.XMin(), footprint.YMin()}).GetLevel();
    const TerrainLevel middle = map.GetTerrainTileAt(position).GetLevel();
    const TerrainLevel last = map.GetTerrainTileAt({footprint.XMax() - 1, footprint.YMax() - 1}).GetLevel();
    // The comparison relies on the order of the TerrainLevel values, so reordering them would
    // change which bridges are allowed.
    return first != TerrainLevel::Water && first == last && middle <= first;
}

int QuestMapObjectInstanceLimitRequirement::CountInstances(const QuestMap& map,
                                                           std::initializer_list<const QuestMapObject*> absent) const {
    // A null among the absent matches no object, so callers can pass `ignored` on unchecked.
    return static_cast<int>(std::ranges::count_if(map.GetAllObjects(), [&](const ObjectPtr& object) {
        return IsApplicableTo(*object) && std::ranges::find(absent, object.get()) == absent.end();
    }));
}

bool QuestMapObjectInstanceLimitRequirement::CanBeAdded(const QuestMap& map, const QuestMapObject& object,
                                                        const QuestMapObject* ignored) const {
    // Leaving out the object itself keeps a hero already on the map acceptable: 0 others < 1. The
    // minimum is not looked at, or the first teleport of a pair could never be placed.
    return IsApplicableTo(object) && CountInstances(map, {&object, ignored}) < maxNumberOfInstances;
}

bool QuestMapObjectInstanceLimitRequirement::AreTooManyInstances(const QuestMap& map) const {
    return CountInstances(map) > maxNumberOfInstances;
}

bool QuestMapObjectInstanceLimitRequirement::AreNotEnoughInstances(const QuestMap& map) const {
    const int count = CountInstances(map);
    // For a teleport pair with limits 2 and 2, no teleports pass, 1 is too few, 2 pass, and 3 are
    // caught by the maximum.
    return (count != 0 || isRequired) && count < minNumberOfInstances;
}

bool QuestMapObjectInstanceLimitRequirement::IsRequirementMet(const QuestMap& map) const {
    return !AreTooManyInstances(map) && !AreNotEnoughInstances(map);
}

std::span<const QuestMapObjectPlacementPermission* const> QuestMapValidationRules::GetPlacementPermissions() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    // It holds pointers into the constant tables, which lets both kinds of permission be asked
    // through their base class.
    static const auto permissions = [] {
        std::vector<const QuestMapObjectPlacementPermission*> all{&kBridgePermission};
        for (const auto& permission : kTerrainPermissions) all.push_back(&permission);
        return all;
    }();
    return permissions;
}

std::span<const QuestMapObjectInstanceLimitRequirement> QuestMapValidationRules::GetInstanceLimitRequirements() {
    return kInstanceLimits;
}

bool QuestMapValidationRules::CheckPlacementPermissions(const QuestMap& map, Vector2Int position,
                                                        const QuestMapObject& object, const QuestMapObject* ignored) {
    // The order of permissions affects only speed, since one grant is enough and none can veto.
    return std::ranges::any_of(GetPlacementPermissions(), [&](const auto* permission) {
        return permission->IsGranted(map, position, object, ignored);
    });
}

bool QuestMapValidationRules::CheckInstanceLimitRequirements(const QuestMap& map, const QuestMapObject& object,
                                                             const QuestMapObject* ignored) {
    return std::ranges::all_of(kInstanceLimits, [&](const auto& limit) {
        // A kind without a limit passes. Without the first test it would be refused, as CanBeAdded
        // is false for objects that the limit does not cover.
        return !limit.IsApplicableTo(object) || limit.CanBeAdded(map, object, ignored);
    });
}

bool QuestMapValidationRules::CheckInstanceLimitRequirementsForWholeQuestMap(const QuestMap& map) {
    // Takes the map as it stands, with nothing left out, so half a teleport pair fails here
    // although placing it was allowed.
    return std::ranges::all_of(kInstanceLimits, [&](const auto& limit) { return limit.IsRequirementMet(map); });
}

}  // namespace QuestModel
