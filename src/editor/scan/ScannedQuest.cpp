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
constexpr Vector2Int kTrackSteps[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

/// The scanner counts rows from the top, the map from the bottom.
Vector2Int FlipYPosition(Vector2Int cell) {
    return {cell.x, CurrentGridSize.y - cell.y - 1};
}

bool IsLarge(const BasicToken& token) {
    return token.Type == BigPlayground || token.Type == BigWater;
}

size_t TurnsOf(const BasicToken& token) {
    return size_t(token.Orientation) % 4;
}

/// A track ends on its token's cell, and is placed by its start.
Vector2Int AnchorOf(const BasicToken& token) {
    return FlipYPosition(token.Position) - kTrackSteps[TurnsOf(token)] * (IsLarge(token) ? kTrackLength - 1 : 0);
}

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

void Report(std::string_view what, const QuestMapElement& element, Vector2Int cell) {
    Log::Info(Text::Format("{0} {1} at position ({2}, {3})", what, GetClassName(element.GetClass()), cell.x, cell.y));
}

void AddToken(QuestMap& map, const BasicToken& token) {
    const Vector2Int cell = AnchorOf(token);
    const ObjectPtr object = ObjectOf(token);
    const RectInt area = object ? object->GetBoundariesRelativeTo(cell) : RectInt::Spanning(cell, cell);

    if (const std::optional<QuestMapTerrainTile> terrain = TerrainOf(token)) {
        const bool canFill = map.CheckBoundaries(area) && map.CanFillTerrainArea(area, *terrain);
        if (canFill) map.FillTerrainArea(area, *terrain);
        Report(canFill ? "Can fill area with object" : "Can't fill area with object", *terrain, cell);
    }
    // No track may lie on water, so the large water token leaves a pool of the track's size.
    if (object && token.Type != BigWater) {
        const bool canPut = map.CanBePlacedAt(cell, *object);
        if (canPut) map.AddObject(cell, object);
        Report(canPut ? "Can put object" : "Can't put object", *object, cell);
    }
}

}  // namespace

QuestPtr QuestFromTokens(const std::vector<BasicToken>& tokens, int environmentId) {
    const auto quest = std::make_shared<Quest>(CurrentGridSize.y, CurrentGridSize.x, environmentId);
    QuestRequirementsBuilder requirements;
    requirements.SetQuest(*quest);

    // Small tokens may lie on a large one.
    std::vector<BasicToken> ordered = tokens;
    std::ranges::stable_partition(ordered, IsLarge);
    for (const BasicToken& token : ordered) AddToken(quest->GetQuestMap(), token);
    return quest;
}
