/*
 * Builds the scene of a level from its definition: the level itself, the camera, the backdrop, the
 * judge of the goals and the board. The board is made in passes, with tiles first, then the pieces
 * on them, then the items that the hero already carries. The objects made for pieces are noted in
 * `built`, and the last passes go through that list to link mechanisms and to give the judge its
 * goals. Linking has to wait until then, because a piece may refer to one that comes later in the
 * definition.
 */
#include "level/file/Level.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Renderers.h"
#include "level/board/CameraPosition.h"
#include "level/board/MapCollider.h"
#include "level/board/Mechanisms.h"
#include "level/rules/WinConditions.h"
#include "level/scenery/Furnish.h"
#include "level/scenery/Ground.h"
#include "level/screen/ScreenLayout.h"
#include "shell/Utils.h"
#include "shell/config/GameConfig.h"

namespace {

using Kind = Piece::Kind;

/// Turns a definition into the objects of a board, and wires them to each other and to the judge.
class BoardBuilder {
public:
    // Keeps references and copies nothing, so all three arguments must outlive the builder.
    BoardBuilder(const BoardDefinition& board, const Look& look, SceneObject& root)
        : board(board), look(look), root(root) {}

    void Build(const std::vector<Piece>& carried, WinConditions& judge) {
        FurnishFrame(root.AddChild("Frame"), look, board);
        AddTiles();
        SceneObject& objects = root.AddChild("Objects");
        for (const Piece& piece : board.pieces) Place(Add(objects, piece), piece);
        // The hero must be among the board's pieces if anything is carried, because `hero` is set
        // while those are furnished.
        for (const Piece& piece : carried) {
            SceneObject& item = Add(objects, piece);
            // A carried item has no tile yet, so it is not placed, only hidden like a picked one.
            // Putting it down gives it a position and shows it.
            item.SetActive(false);
            hero->inventory.emplace_back(item);
        }
        LinkMechanisms();
        SetGoals(judge);
    }

private:
    void AddTiles() {
        SceneObject& tiles = root.AddChild("Tiles");
        tiles.tag = "MapTiles";
        // The collider can be added before there are tiles, since it measures them only when it
        // starts.
        tiles.Add<MapCollider>();
        for (int y = 0; y < board.size.y; ++y) {
            for (int x = 0; x < board.size.x; ++x) {
                SceneObject& tile = tiles.AddChild("Tile");
                // Tile (3, 2) lies at (3, 2), and `BoardSize` relies on this to find the size
                // again.
                tile.transform.SetLocalPosition({x, y});
                FurnishTile(tile, look, board, {x, y});
            }
        }
    }

    SceneObject& Add(SceneObject& parent, const Piece& piece) {
        SceneObject& object = parent.AddChild("Piece");
        FurnishPiece(object, piece);
        // Stores the address of the piece inside the definition, so the definition's lists must
        // not change while the board is being built.
        built.emplace_back(&piece, &object);
        return object;
    }

    void FurnishPiece(SceneObject& object, const Piece& piece) {
        // Many pieces have no variant, and `front()` must not be called on an empty string.
        const char shape = piece.variant.empty() ? 'a' : piece.variant.front();
        switch (piece.kind) {
            case Kind::Vorrin: hero = Furnish::Hero(object, piece.direction); break;
            case Kind::Beaver: Furnish::SwimmingBeaver(object, BeaverNumber(piece), piece.direction); break;
            case Kind::Obstacle: Furnish::Obstacle(object, ObstaclePicture(piece)); break;
            case Kind::Host:
                Furnish::Obstacle(object, look.Picture("host"));
                object.Get<SpriteRenderer>().unitsPerTile = 120;
                break;
            case Kind::Decoration: Furnish::Decoration(object, piece.variant, piece.isOn); break;
            case Kind::Cross: Furnish::Cross(object, piece.isOn); break;
            case Kind::Road: Furnish::Road(object, SidesOf(piece), piece.isOn); break;
            case Kind::Line: Furnish::Line(object, SidesOf(piece), piece.isOn); break;
            case Kind::Collectible: Furnish::Collectible(object, piece.variant); break;
            case Kind::Lighthouse: Furnish::Lighthouse(object, piece.isOn); break;
            case Kind::Seedling: Furnish::Seedling(object); break;
            case Kind::Bed: Furnish::Bed(object); break;
            case Kind::Log:
                Furnish::WoodenLog(object);
                // The same angles as in `RaycastInteraction::Leave`, so a log looks alike whether
                // it was laid by the level or by the hero.
                object.transform.rotation = Utils::StepOf(piece.direction).x != 0 ? 0 : 270;
                break;
            case Kind::Mark: Furnish::Envelope(object, piece.variant == "cross" ? 'a' : 'b'); break;
            case Kind::Lever: Furnish::Lever(object, shape, piece.isOn); break;
            case Kind::Conveyor: Furnish::ConveyorBelt(object, piece.direction, piece.isOn); break;
            case Kind::Trampoline: Furnish::Springboard(object, false); break;
            case Kind::Island: Furnish::Springboard(object, true); break;
            case Kind::Teleport: Furnish::TeleportPad(object, shape); break;
            case Kind::Exit: Furnish::Exit(object); break;
            case Kind::Finish: Furnish::Finish(object); break;
        }
    }

    static int BeaverNumber(const Piece& piece) {
        // The parser insists on red, yellow or blue, so what remains here is blue.
        return piece.variant == "red" ? 1 : piece.variant == "yellow" ? 2 : 3;
    }

    Sprite ObstaclePicture(const Piece& piece) const {
        // A variant longer than one letter is the path of a picture. A single letter becomes an
        // index, so "c" gives 2. Without a variant the tile supplies the number, so that
        // neighbours differ but a tile keeps its own: (2, 1) gives 2 * 5 + 1 * 3 = 13.
        if (piece.variant.size() > 1) return piece.variant;
        return look.Obstacle(piece.variant.empty() ? piece.tile.x * 5 + piece.tile.y * 3 : piece.variant.front() - 'a');
    }

    std::string SidesOf(const Piece& piece) const {
        // Only pieces of the same kind join up, so a road does not connect to a line beside it.
        return JoinedSides(piece.tile, [&](Vector2Int tile) {
            return std::ranges::any_of(board.pieces,
                                       [&](auto& other) { return other.tile == tile && other.kind == piece.kind; });
        });
    }

    void Place(SceneObject& object, const Piece& piece) const {
        const Terrain terrain = board.TerrainAt(piece.tile);
        // Uses the same `Landing::On` that gives carriers their target, so a piece and a hero
        // carried to its tile agree on where a hill lies.
        object.transform.SetLocalPosition(Board::Landing{.onHill = terrain == Terrain::Hill}.On(piece.tile));

        // One passable object makes a whole tile passable, so a thing on a hill or afloat is as hard to reach as its
        // ground. Only what is meant to be stepped on is not.
        auto* thing = object.TryGet<RaycastInteraction>();
        if (!thing) return;
        thing->isHill = terrain == Terrain::Hill;
        // Gold afloat is thus barred like the water under it, while a log or an island is not
        // marked as water and can be stepped on.
        thing->isWater = IsWater(terrain) && piece.kind == Kind::Collectible;
        // The hill belongs to the tile where the piece began. Without this, a seedling taken from
        // a hill would still block the way like one after being put down on flat land.
        thing->onLeaved.Add(object, [thing] { thing->isHill = false; });
    }

    void LinkMechanisms() const {
        for (const auto& [piece, object] : built) {
            // Each pair is seen from both sides, so two teleports of one letter become each
            // other's destination. A lever collects every conveyor of its letter, but a teleport
            // keeps only the last match. A conveyor without a letter matches no lever, since
            // levers must have one.
            for (const auto& [otherPiece, other] : built) {
                if (other == object || otherPiece->variant != piece->variant) continue;
                if (piece->kind == Kind::Teleport && otherPiece->kind == Kind::Teleport) {
                    object->Get<Teleport>().teleportDestination = other;
                } else if (piece->kind == Kind::Lever && otherPiece->kind == Kind::Conveyor) {
                    object->Get<Observable>().observers.emplace_back(other->Get<Observer>());
                    other->Child("Marker")->Get<SpriteRenderer>().sprite = "objects/lever-marker-" + piece->variant;
                }
            }
        }
    }

    void SetGoals(WinConditions& judge) const {
        judge.player = hero;
        // Carried items are in the list too, so they can be goals as well as the pieces on the
        // board.
        for (const auto& [piece, object] : built) {
            if (piece->IsObjectGoal()) judge.objects.emplace_back(object);
            if (piece->IsPositionGoal()) judge.positions.emplace_back(object);
        }
        // A check is switched on only if there is something to check.
        judge.checkObjectsFlag = !judge.objects.empty();
        judge.checkPositionFlag = !judge.positions.empty();
    }

    const BoardDefinition& board;
    const Look& look;
    SceneObject& root;
    std::vector<std::pair<const Piece*, SceneObject*>> built;
    Ref<Vorrin> hero;
};

std::string WorldOfModule(const std::string& sceneName) {
    // Modules count from 1 and the list from 0, so module 1 reads entry 0. A scene name that
    // cannot be parsed, or a module outside the list, throws.
    const auto& modules = GameConfigManager::instance()->GameConfig.ModulesConfiguration;
    return modules.at(size_t(Utils::ParseSceneName(sceneName).value().module - 1)).world;
}

WinConditions& AddJudge(Scene& scene, const LevelDefinition& definition) {
    SceneObject& object = scene.Add("WinConditions");
    object.tag = "WinConditions";
    WinConditions& judge = object.Add<WinConditions>();
    judge.required = definition.required;
    // Markers are checked only if the level asks for something other than the defaults.
    judge.checkRequiredMarkersFlag = definition.required != RequiredBlocks();
    judge.threshold3stars = definition.threshold3stars;
    judge.threshold2stars = definition.threshold2stars;
    return judge;
}

}  // namespace

Camera& AddBoardCamera(Scene& scene) {
    SceneObject& camera = scene.Add("Camera");
    camera.tag = "MainCamera";
    camera.Add<CameraPosition>().keepClear = ScreenLayout::kAroundBoard;
    return camera.Add<Camera>();
}

void BuildLevel(Scene& scene, const LevelDefinition& definition) {
    // The scene name matters only when the definition names no look; then it must be one that
    // gives a module.
    const Look look = Look::Load(definition.look.empty() ? WorldOfModule(scene.name) : definition.look);
    scene.Add("Level").Add<Level>(definition);
    AddBoardCamera(scene);
    scene.Add("Backdrop").Add<Backdrop>(look.Picture("backdrop"));
    // The judge has to exist before the board is built, because the last pass fills in its player
    // and goals.
    BoardBuilder(definition.board, look, scene.Add("Board")).Build(definition.carried, AddJudge(scene, definition));
}
