/*
 * Paints the ground of a board, and the slab beneath it, from the terrain in a BoardDefinition.
 * FurnishTile lays a surface, then a shore or a tuft, then a way with its checker, while hills go
 * on a layer of their own. Joined pictures are chosen by looking at the four neighbours.
 * FurnishFrame stacks boxes by their order in the Background layer. Both ask ShowsWater, so that
 * tile and rim agree about a jetty over water.
 */
#include "level/scenery/Ground.h"

#include "base/Random.h"
#include "engine/draw/Renderers.h"
#include "engine/ui/Theme.h"
#include "level/scenery/Furnish.h"

namespace {

// Measured in tiles: the slab reaches kRim past the tiles, and its front shows for kThickness
// below that.
constexpr float kRim = 0.1f;
constexpr float kOutline = 0.03f;
constexpr float kCorner = 0.22f;
constexpr float kThickness = 0.28f;
constexpr float kTuftChance = 0.3f;

void AddLayer(SceneObject& tile, const char* name, Sprite sprite, Sorting sorting) {
    tile.AddChild(name).Add<SpriteRenderer>(std::move(sprite), sorting);
}

// Makes a chessboard: (0, 0) is dark and (1, 0) is light.
bool IsLight(Vector2Int tile) {
    return (tile.x + tile.y) % 2 != 0;
}

// Tiles beyond the board never join. Contains is asked first, so that TerrainAt is not called for
// them.
std::string SidesOf(const BoardDefinition& board, Vector2Int tile, std::initializer_list<Terrain> joined) {
    return JoinedSides(tile, [&](Vector2Int other) {
        return board.Contains(other) && std::ranges::count(joined, board.TerrainAt(other)) > 0;
    });
}

/// Water runs on under a jetty that it touches.
bool ShowsWater(const BoardDefinition& board, Vector2Int tile) {
    // Only open water counts as a neighbour here. If this asked ShowsWater instead, two jetties
    // side by side would ask about each other without end.
    const Terrain terrain = board.TerrainAt(tile);
    return IsWater(terrain) ||
           (terrain == Terrain::Jetty && !SidesOf(board, tile, {Terrain::Water, Terrain::Deep}).empty());
}

// The outside counts as water here, so no shore is drawn along the board's edge. Water on all four
// sides gives "-nesw", which needs no shore at all.
void AddShore(SceneObject& object, const BoardDefinition& board, Vector2Int tile) {
    const std::string sides =
        JoinedSides(tile, [&](Vector2Int other) { return !board.Contains(other) || ShowsWater(board, other); });
    if (sides != "-nesw") AddLayer(object, "Shore", "joined/shore" + sides, {SortingLayer::Terrain, 1});
}

void AddWay(SceneObject& object, Sprite picture, Vector2Int tile) {
    AddLayer(object, "Way", std::move(picture), {SortingLayer::Terrain, 2});
    AddCheckerOverWay(object, tile);
}

// The seed includes the number of pieces: tile (2, 1) on a board with 3 gets 2 + 31 + 2931 = 2964.
// Adding a piece can therefore change the tufts everywhere.
void AddTuft(SceneObject& object, const Look& look, const BoardDefinition& board, Vector2Int tile) {
    // The same board always has the same tufts.
    Random random(std::uint64_t(tile.x + 31 * tile.y) + 977 * board.pieces.size());
    if (!random.Chance(kTuftChance) || std::ranges::count(board.pieces, tile, &Piece::tile) > 0) return;
    AddLayer(object, "Tuft", look.Picture(random.Chance(0.5f) ? "tuft-a" : "tuft-b"), {SortingLayer::Terrain, 1});
}

// The rect is in the frame's own coordinates, which match the tiles only while the frame stays at
// the origin.
BoxRenderer& AddBox(SceneObject& frame, const char* name, const Rect& rect, Color color, int order) {
    SceneObject& box = frame.AddChild(name);
    box.transform.SetLocalPosition(rect.Centre());
    return box.Add<BoxRenderer>(rect.Size(), color, Sorting{SortingLayer::Background, order});
}

/// Water at the edge of the board runs on over the rim, and in front it falls down the side.
void AddOutflows(SceneObject& frame, const Look& look, const BoardDefinition& board, Vector2Int tile) {
    // 0.1 - 0.03 = 0.07, which stops the water short of the rim's outline.
    constexpr float kSpill = kRim - kOutline;
    const Rect square = Rect::Around(tile, {1, 1});
    // The straight part of the rim between its rounded corners, starting at -0.5 + 0.22 - 0.1 =
    // -0.38. Without this limit the water of a corner tile would stick out past the curve.
    const Rect inside{Vector2(-0.5f + kCorner - kRim), Vector2(board.size) - 0.5f - kCorner + kRim};
    const float left = std::max(square.min.x, inside.min.x), right = std::min(square.max.x, inside.max.x);
    const float bottom = std::max(square.min.y, inside.min.y), top = std::min(square.max.y, inside.max.y);
    const Color color = board.TerrainAt(tile) == Terrain::Deep ? look.waterEdge : look.water;
    // The box spills over at both ends, so one box serves either edge; the tiles hide what lies
    // under them.
    if (tile.x == 0 || tile.x == board.size.x - 1) {
        AddBox(frame, "Outflow", {{square.min.x - kSpill, bottom}, {square.max.x + kSpill, top}}, color, 5);
    }
    if (tile.y == 0 || tile.y == board.size.y - 1) {
        AddBox(frame, "Outflow", {{left, square.min.y - kSpill}, {right, square.max.y + kSpill}}, color, 5);
    }
    // Order 3 puts the fall over the front (2) and under the rim (4). It ends at -0.5 - 0.07 -
    // 0.28 = -0.85, while the slab's foot is at -0.88, so the outline stays visible.
    if (tile.y == 0) {
        AddBox(frame, "Fall", {{left, square.min.y - kSpill - kThickness}, {right, square.min.y}}, look.waterEdge, 3);
    }
}

}  // namespace

// The letters follow the order of Utils::Direction, and picture names must do the same: north and
// west give "-nw". With no joined side the result is empty, without a dash.
std::string JoinedSides(Vector2Int tile, const std::function<bool(Vector2Int)>& joins) {
    std::string sides;
    for (int side = 0; side < 4; ++side) {
        if (joins(tile + Utils::StepOf(Utils::Direction(side)))) sides += "nesw"[side];
    }
    return sides.empty() ? sides : '-' + sides;
}

Sprite SurfacePicture(const Look& look, const std::string& surface, Vector2Int tile) {
    return look.Picture(surface + (IsLight(tile) ? "-a" : "-b"));
}

void AddCheckerOverWay(SceneObject& object, Vector2Int tile) {
    const Color shade = IsLight(tile) ? kWhite.WithAlpha(0.1f) : ui::theme::kInk.WithAlpha(0.05f);
    auto& checker = object.AddChild("Checker").Add<BoxRenderer>(Vector2(1), shade, Sorting{SortingLayer::Terrain, 3});
    checker.shape = {0, 0.012f, ui::theme::kInk.WithAlpha(0.12f)};
}

void FurnishTile(SceneObject& object, const Look& look, const BoardDefinition& board, Vector2Int tile) {
    const Terrain terrain = board.TerrainAt(tile);
    // Deep has a surface of its own, so it is tested before ShowsWater.
    const std::string surface = terrain == Terrain::Deep ? "deep" : ShowsWater(board, tile) ? "water" : "ground";
    object.Add<SpriteRenderer>(SurfacePicture(look, surface, tile), Sorting{SortingLayer::Terrain});
    if (ShowsWater(board, tile)) AddShore(object, board, tile);

    if (terrain == Terrain::Ground) AddTuft(object, look, board, tile);
    // A path joins up with jetties, but a jetty joins only other jetties.
    if (terrain == Terrain::Path) AddWay(object, "joined/path" + SidesOf(board, tile, {terrain, Terrain::Jetty}), tile);
    if (terrain == Terrain::Jetty) AddWay(object, "joined/jetty" + SidesOf(board, tile, {terrain}), tile);
    // Tests the terrain and not the look: a jetty drawn over water does not get isWater.
    if (IsWater(terrain)) Furnish::Properties(object).isWater = true;
    if (terrain == Terrain::Hill) {
        Furnish::Properties(object).isHill = true;
        const std::string sides = SidesOf(board, tile, {terrain});
        AddLayer(object, "Hill", look.Picture(sides.empty() ? "hill" : "joined/hill" + sides), {SortingLayer::Hills});
    }
}

void FurnishFrame(SceneObject& object, const Look& look, const BoardDefinition& board) {
    const Rect top = Rect::FromSize(Vector2(-0.5f), board.size).Grown(kRim);
    // Reaches half a tile up behind the rim, which hides the upper corners.
    const auto foot = [&](float lowest) { return Rect{top.min - Vector2(0, lowest), {top.max.x, top.min.y + 0.5f}}; };
    const BoxShape outlined{kCorner, kOutline, ui::theme::kInk};
    AddBox(object, "Shadow", foot(kThickness + 0.09f), ui::theme::kInk.WithAlpha(0.16f), 1).shape.radius = kCorner;
    AddBox(object, "Front", foot(kThickness), look.edge, 2).shape = outlined;
    AddBox(object, "Rim", top, look.frame, 4).shape = outlined;
    for (int y = 0; y < board.size.y; ++y) {
        for (int x = 0; x < board.size.x; ++x) {
            if (ShowsWater(board, {x, y})) AddOutflows(object, look, board, {x, y});
        }
    }
}

Backdrop::Backdrop(Sprite sprite) : sprite(std::move(sprite)) {
    sorting.layer = SortingLayer::Background;
}

// Scales by the larger ratio so that no gap is left: a 4 by 3 picture in a 16 by 9 view has ratios
// 4 and 3, and is drawn 16 by 12.
void Backdrop::Draw(Pen& pen) {
    const Rect view = pen.state.toPixels.Inverse().Bounds(pen.state.clip);
    const Vector2 ratio = view.Size() / sprite.Size();
    pen.Picture(Rect::Around(view.Centre(), sprite.Size() * std::max(ratio.x, ratio.y)), color, {sprite});
}
