/*
 * Turns the tokens read from a printed board into a quest on a map of 12 by 8 cells, and logs what
 * was placed, refused or removed. AnchorOf finds a token's cell on the map, TerrainOf the ground
 * it brings and ObjectOf the thing that stands there; a token may bring both. ChangeObjects lays
 * the ground before the object and asks the map before each change, so a refusal leaves out only
 * that part.
 */
#include "editor/scan/ScannedQuest.h"

#include "base/Log.h"
#include "base/Text.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/model/requirements/QuestRequirementsBuilder.h"

using namespace QuestModel;
using Orvani::Markers::BasicToken;
using enum Orvani::Markers::BasicTokenType;
using enum Utils::Direction;

namespace {

constexpr Vector2Int CurrentGridSize{12, 8};
constexpr int kTrackLanes = 3;
constexpr int kTrackLength = 5;

// By a token's quarter turns. The upright hero looks down the board, while an upright track runs up it.
constexpr Utils::Direction ParsedDirecton[] = {South, East, North, West};
constexpr Utils::Direction ParsedTrackDirecton[] = {North, West, South, East};
// One step along a track for each quarter turn, in the same order as ParsedTrackDirecton; y grows
// towards the north.
constexpr Vector2Int kTrackSteps[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

/// The scanner counts rows from the top, the map from the bottom.
Vector2Int FlipYPosition(Vector2Int cell) {
    // With 8 rows, row 0 becomes 7 and row 7 becomes 0.
    return {cell.x, CurrentGridSize.y - cell.y - 1};
}

bool IsLarge(const BasicToken& token) {
    return token.Type == BigPlayground || token.Type == BigWater;
}

size_t TurnsOf(const BasicToken& token) {
    // The remainder keeps the result within the tables of four entries.
    return size_t(token.Orientation) % 4;
}

/// A track ends on its token's cell, and is placed by its start.
Vector2Int AnchorOf(const BasicToken& token) {
    // An upright large token at the scanner's cell (4, 2) flips to (4, 5) and starts four steps
    // back, at (4, 1). For a small token the factor is 0 and the flipped cell stands.
    return FlipYPosition(token.Position) - kTrackSteps[TurnsOf(token)] * (IsLarge(token) ? kTrackLength - 1 : 0);
}

// No value means that the token leaves the ground as it is. Ice brings water because its object is
// an island.
std::optional<QuestMapTerrainTile> TerrainOf(const BasicToken& token) {
    switch (token.Type) {
        case Hill: return QuestMapTerrainHill();
        case Bridge: return QuestMapTerrainPlain(PlainSlot::Jetty);
        case BigWater:
        case Water:
        case Ice: return QuestMapTerrainWater();
        default: return std::nullopt;
    }
}

// For BigWater the track serves only to measure the area: ChangeObjects fills a pool there and
// never adds the track to the map.
ObjectPtr ObjectOf(const BasicToken& token) {
    using std::make_shared;
    switch (token.Type) {
        case BigPlayground:
        case BigWater:
            return make_shared<QuestMapTrack>(TrackSlot::A, ParsedTrackDirecton[TurnsOf(token)], kTrackLanes,
                                              kTrackLength);
        case Vorrin: return make_shared<QuestMapCharacter>(CharacterSlot::Main, ParsedDirecton[TurnsOf(token)]);
        case Obstacle: return make_shared<QuestMapObstacle>(ObstacleSlot::A);
        case Checkpoint: return make_shared<QuestMapCheckpoint>(CheckpointSlot::X);
        case Snail: return make_shared<QuestMapCollectible>(CollectibleSlot::B);
        case Feather: return make_shared<QuestMapCollectible>(CollectibleSlot::A);
        case Ice: return make_shared<QuestMapIsland>(IslandSlot::A);
        default: return nullptr;
    }
}

// Both tables are indexed by the number of an enum value, so their order must follow the enums.
constexpr const char* kDirectionNames[] = {"North", "East", "South", "West"};
constexpr const char* kTokenNames[] = {"None",   "BigPlayground", "BigWater", "Vorrin",  "Hill",  "Obstacle",
                                       "Bridge", "Checkpoint",    "Snail",    "Feather", "Water", "Ice"};

/// A large water token leaves a pool of the track's size, since no track may lie on water.
void FillPool(QuestMap& map, const RectInt& area) {
    const QuestMapTerrainWater water;
    // Cells are filled one at a time, so that one off the map or refused does not stop the rest. A
    // cell that is already water is left alone and logged as refused.
    for (const Vector2Int& cell : area.Cells()) {
        const bool canFill = map.CheckPosition(cell) && map.GetTerrainTileAt(cell) != water &&
                             map.CanFillTerrainArea(RectInt::Spanning(cell, cell), water);
        if (canFill) map.FillTerrainArea(RectInt::Spanning(cell, cell), water);
        Log::Info((canFill ? "Can fill area with object QuestMapBigWater at position "
                           : "Can't fill area with object QuestMapBigWater at position ") +
                  ToString(cell));
    }
}

void ChangeObjects(QuestMap& map, const BasicToken& token) {
    const Vector2Int cell = AnchorOf(token);
    const ObjectPtr object = ObjectOf(token);
    // A token without an object covers just its own cell.
    const RectInt area = object ? object->GetBoundariesRelativeTo(cell) : RectInt::Spanning(cell, cell);
    if (token.Type == BigWater) return FillPool(map, area);

    if (const std::optional<QuestMapTerrainTile> terrain = TerrainOf(token)) {
        // Refused ground does not end the work on the token: its object is still tried below,
        // against the ground that is there.
        const bool canFill = map.CheckBoundaries(area) && map.CanFillTerrainArea(area, *terrain);
        if (canFill) map.FillTerrainArea(area, *terrain);
        const std::string name = GetClassName(terrain->GetClass());
        Log::Info((canFill ? "Can fill area with object " : "Can't fill area with object ") + name + " at position " +
                  ToString(cell));
    }
    if (!object) return;
    const std::string name = GetClassName(object->GetClass());
    if (map.CanBePlacedAt(cell, *object)) {
        map.AddObject(cell, object);
        Log::Info("Can put object " + name + " at position " + ToString(cell));
    } else {
        const Utils::Direction facing = (IsLarge(token) ? ParsedTrackDirecton : ParsedDirecton)[TurnsOf(token)];
        Log::Info("Can't put object " + name + " at position " + ToString(cell) + " with direction " +
                  kDirectionNames[int(facing)]);
    }
}

}  // namespace

QuestPtr QuestFromTokens(const std::vector<BasicToken>& tokens, int environmentId) {
    const auto quest = std::make_shared<Quest>(CurrentGridSize.y, CurrentGridSize.x, environmentId);
    // The builder gets the quest before any token is laid and lives until the function returns, so
    // it is present for every change made to the map here.
    QuestRequirementsBuilder requirements;
    requirements.SetQuest(*quest);

    // Small tokens may lie on a large one.
    std::vector<BasicToken> ordered = tokens;
    // The partition is stable, so tokens within each group keep the scanner's order, and of two
    // that compete for a cell the earlier is tried first.
    std::ranges::stable_partition(ordered, IsLarge);
    for (const BasicToken& token : ordered) ChangeObjects(quest->GetQuestMap(), token);
    return quest;
}

void ReportRemovedTokens(const std::vector<BasicToken>& before, const std::vector<BasicToken>& after) {
    for (const BasicToken& token : before) {
        // A token that changed in anything its equality compares finds no match, and is reported
        // as removed from its old place.
        if (std::ranges::find(after, token) != after.end()) continue;
        Log::Info(std::string("Scan - Remove Object ") + kTokenNames[int(token.Type)] + " at position " +
                  ToString(AnchorOf(token)));
    }
}
