/*
 * Translates the kind of a prefab, as an environment's file names it, into a function that
 * furnishes an empty scene object. Terrain recipes lay a ground tile and put layers over it whose
 * pictures depend on the neighbouring cells. Most object recipes let `Furnish` make the piece and
 * then add the quest tile that connects it to the model. The recipe is looked up once, when the
 * template is made, and runs again for each instance.
 */
#include "quest/play/scene/QuestTemplates.h"

#include <map>

#include "level/scenery/Furnish.h"
#include "quest/play/orders/QuestMovementOrders.h"
#include "quest/play/orders/QuestObjectOrders.h"
#include "quest/play/tiles/GroundTile.h"
#include "quest/play/tiles/MechanismTiles.h"
#include "quest/play/tiles/ObjectTiles.h"
#include "quest/play/tiles/RuleSpriteTile.h"

using namespace QuestModel;

namespace {

using Settings = const QuestTemplateSettings&;

constexpr Utils::Direction kFacing = Utils::Direction::East;

// Slots count from zero, so slot 0 gives 'a' and slot 2 gives 'c'.
char ShapeOf(Settings settings) {
    return char('a' + settings.slot);
}

GroundTile& AddGround(SceneObject& tile, const Look& look, const char* surface) {
    tile.Add<SpriteRenderer>(Sprite(), Sorting{SortingLayer::Terrain});
    return tile.Add<GroundTile>(look, surface);
}

/// A picture over the ground that the tile's neighbours choose.
RuleSpriteTile& AddLayer(SceneObject& tile, const char* name, Sorting sorting) {
    return tile.Add<RuleSpriteTile>(tile.AddChild(name).Add<SpriteRenderer>(Sprite(), sorting));
}

RuleSpriteTile& AddShore(SceneObject& tile) {
    RuleSpriteTile& shore = AddLayer(tile, "Shore", {SortingLayer::Terrain, 1});
    // These rules depend on neither the look nor the settings, so they are made once and every
    // shore copies them. Ways and hills have pictures that vary, and so build their own.
    static const auto rules = [] {
        auto all = JoiningRules("joined/shore");
        all.pop_back();  // Open water has no shore.
        return all;
    }();
    shore.rules = rules;
    // Beyond the edge of the map counts as water. A water cell in a corner whose neighbours on the
    // map all show water is thus open water and gets no shore along the border. The position is
    // checked first, so `ShowsWater` is not asked about a cell that the map lacks.
    shore.joins = [](const QuestMap& map, Vector2Int cell) {
        return !map.CheckPosition(cell) || ShowsWater(map, cell);
    };
    return shore;
}

// The order 2 puts a way above a shore, which has 1. A jetty needs this, since it has both.
RuleSpriteTile& AddWay(SceneObject& tile, const std::string& stem) {
    RuleSpriteTile& way = AddLayer(tile, "Way", {SortingLayer::Terrain, 2});
    way.rules = JoiningRules(stem);
    return way;
}

void Plain(SceneObject& tile, Settings settings) {
    AddGround(tile, settings.look, "ground");
    RuleSpriteTile& tufts = AddLayer(tile, "Tuft", {SortingLayer::Terrain, 1});
    // Most of the ground is bare, and so is all that has a cross, a line or a road on it.
    tufts.defaultSprites = {settings.look.Picture("tuft-a"), settings.look.Picture("tuft-b")};
    // Fills the list up with empty sprites: two tufts and seven blanks.
    tufts.defaultSprites.resize(9);
    tufts.rules = {{.sprites = {Sprite()}, .HereExistsAlso = "Checkpoint"}};
}

void Path(SceneObject& tile, Settings settings) {
    AddGround(tile, settings.look, "ground").isPaved = true;
    // A path also joins on to a jetty, so a road that leads to the water is drawn without a gap.
    // The jetty itself keeps the layer's own way of joining.
    AddWay(tile, settings.picture).joins = [](const QuestMap& map, Vector2Int cell) {
        return RuleSpriteTileNeighborhoodRule::DoesExist(cell, map, QuestMapTerrainPlain(PlainSlot::Path)) ||
               RuleSpriteTileNeighborhoodRule::DoesExist(cell, map, QuestMapTerrainPlain(PlainSlot::Jetty));
    };
}

void Jetty(SceneObject& tile, Settings settings) {
    AddGround(tile, settings.look, "ground").isPaved = true;
    AddShore(tile);
    AddWay(tile, settings.picture);
}

// Shallow and deep water differ only in their surface picture; both get a shore and count as water
// in the tile's properties.
void Water(SceneObject& tile, const Look& look, const char* surface) {
    AddGround(tile, look, surface);
    AddShore(tile);
    Furnish::Properties(tile).isWater = true;
}

void Hill(SceneObject& tile, Settings settings) {
    AddGround(tile, settings.look, "ground");
    auto& rules = AddLayer(tile, "Hill", {SortingLayer::Hills}).rules;
    // The picture names come from the world's look, so hills differ from one world to another
    // while the rules for joining stay the same.
    rules = JoiningRules(settings.look.PictureName("joined/hill"), "", settings.look.PictureName("hill"));
    Furnish::Properties(tile).isHill = true;
}

// The orders are components that want to know their map object. They have no hero or map until the
// builder binds them, right after this recipe has run.
void Hero(SceneObject& object, Settings) {
    object.Add<MoveTestOrder>();
    object.Add<JumpTestOrder>();
    object.Add<PickTestOrder>();
    object.Add<LeaveTestOrder>();
    // Stands before `UseTestOrder2`, which takes the same order type but only lighthouses. In this
    // sequence the general one answers for the hero.
    object.Add<UseTestOrder>();
    object.Add<UseTestOrder2>();
    Furnish::HeroBody(object, kFacing);
    object.Add<QuestMapCharacterTile>();
}

void JoinedCheckpoint(RaycastInteraction& checkpoint, const char* openStem, const char* doneStem) {
    SceneObject& object = checkpoint.object;
    object.Add<QuestMapCheckpointTile>();
    // Draws through the renderer that `Furnish` has already put on the checkpoint instead of
    // adding a layer, so the object must have one by now. The two stems name the pictures for the
    // open and the completed state.
    object.Add<RuleSpriteTile>(object.Get<SpriteRenderer>()).rules = JoiningRules(openStem, doneStem);
}

void Track(SceneObject& object, Settings settings) {
    Furnish::Decoration(object, {});
    object.name = "Track";
    auto& tile = object.Add<QuestMapTrackTile>();
    // All pictures of a track share the stem. With "lane" the tile gets "lane-start-1" to
    // "lane-start-3", then "lane-a", "lane-b" and "lane-finish".
    const std::string& stem = settings.picture;
    tile.startingLinePositionSprite = {stem + "-start-1", stem + "-start-2", stem + "-start-3"};
    tile.trackSprites = {stem + "-a", stem + "-b", stem + "-finish"};
}

// `Furnish` returns one component of the piece that it made; the tile goes on the object that
// holds this component, after the rest is in place.
template <class Tile>
void Tie(Component& piece) {
    piece.object.Add<Tile>();
}

using Recipe = void (*)(SceneObject&, Settings);

// clang-format off
const std::map<std::string, Recipe> kRecipes = {
    {"plain", Plain},
    {"path", Path},
    {"jetty", Jetty},
    {"water", [](SceneObject& o, Settings s) { Water(o, s.look, "water"); }},
    {"deep", [](SceneObject& o, Settings s) { Water(o, s.look, "deep"); }},
    {"hill", Hill},
    {"obstacle", [](SceneObject& o, Settings s) { Furnish::Obstacle(o, s.picture); }},
    {"island", [](SceneObject& o, Settings) { Tie<QuestMapIslandTile>(Furnish::Springboard(o, true)); }},
    {"hero", Hero},
    {"beaver", [](SceneObject& o, Settings s) { Tie<QuestMapCharacterTile>(Furnish::SwimmingBeaver(o, s.slot, kFacing)); }},
    {"cross", [](SceneObject& o, Settings) { Tie<QuestMapCheckpointTile>(Furnish::Cross(o)); }},
    {"line", [](SceneObject& o, Settings) { JoinedCheckpoint(Furnish::Line(o, ""), "joined/draw", "joined/drawn"); }},
    {"road", [](SceneObject& o, Settings) { JoinedCheckpoint(Furnish::Road(o, ""), "joined/grit", "joined/road"); }},
    {"lighthouse", [](SceneObject& o, Settings) { Tie<QuestMapActivableCheckpointTile>(Furnish::Lighthouse(o)); }},
    {"lever", [](SceneObject& o, Settings s) { Tie<QuestMapActivatorTile>(Furnish::Lever(o, ShapeOf(s))); }},
    {"collectible", [](SceneObject& o, Settings s) { Tie<QuestMapCollectibleTile>(Furnish::Collectible(o, s.picture)); }},
    {"bridge", [](SceneObject& o, Settings s) { Tie<QuestMapBridgeTile>(Furnish::WoodenLog(o, s.picture)); }},
    {"seedling", [](SceneObject& o, Settings) { Tie<QuestMapPickableTile>(Furnish::Seedling(o)); }},
    {"bed", [](SceneObject& o, Settings) { Furnish::Bed(o); }},
    {"conveyor", [](SceneObject& o, Settings) { Tie<QuestMapConveyorTile>(Furnish::ConveyorBelt(o, kFacing)); }},
    {"teleport", [](SceneObject& o, Settings s) { Tie<QuestMapTeleportTile>(Furnish::TeleportPad(o, ShapeOf(s))); }},
    {"track", Track},
    {"envelope", [](SceneObject& o, Settings s) { Furnish::Envelope(o, ShapeOf(s)); }},
    {"finish", [](SceneObject& o, Settings) { Furnish::Finish(o); }},
};
// clang-format on

}  // namespace

// An unknown kind throws here, while the environment is being read, and not when a quest first
// uses it. The closure holds its own copy of the settings, because it runs long after the caller's
// are gone.
Template MakeQuestTemplate(const std::string& kind, QuestTemplateSettings settings) {
    const auto found = kRecipes.find(kind);
    if (found == kRecipes.end()) throw std::invalid_argument("There is no template " + kind);
    return {kind, [furnish = found->second, settings](SceneObject& object) { furnish(object, settings); }};
}
