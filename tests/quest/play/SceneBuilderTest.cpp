/*
 * Checks how a quest becomes a scene: which pictures tiles and objects get, how they follow the
 * map, what the judge of a win is told, and how thumbnails are drawn. Workbench ties a builder to
 * a quest whose map the tests then change directly, so the pictures have to be right again without
 * another build. Other tests go through the environment files, a played quest and the
 * demonstration.
 */
#include <map>

#include "QuestPlaying.h"
#include "base/Assets.h"
#include "base/Files.h"
#include "base/Text.h"
#include "level/board/Characters.h"
#include "level/rules/WinConditions.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "quest/play/tiles/RuleSpriteTile.h"
#include "quest/samples/SampleQuests.h"
#include "selftest/debug/QuestSceneBuilderDemo.h"
#include "sharing/thumbnails/QuestThumbnailGenerator.h"

using namespace QuestModel;
using enum Utils::Direction;

namespace {

/// A builder that follows a quest, as the editor has one.
struct Workbench {
    explicit Workbench(const char* board) : quest(MakeQuest(board)) {
        builder.SetQuest(*quest, true);
        builder.BuildAll();
    }

    /// Of a layer of the terrain.
    std::string PictureAt(Vector2Int cell, const char* layer) const {
        for (const SceneObject* tile : builder.tilesContainer->Children()) {
            if (Vector2(tile->transform.localPosition) == Vector2(cell)) return PictureOf(*tile->Child(layer));
        }
        return "no tile";
    }
    SceneObject& InstanceOf(const ObjectPtr& object, size_t index = 0) const {
        return *builder.FindQuestMapObjectGOs(object).at(index);
    }
    static std::string PictureOf(const SceneObject& object) { return object.Get<SpriteRenderer>().sprite.Name(); }

    // The order of declaration counts: the game is up before the builder is added to a scene
    // object, and the map is taken from a quest that already exists.
    QuestPlayer game;
    QuestPtr quest;
    QuestMap& map = quest->GetQuestMap();
    QuestSceneBuilder& builder = QuestSceneBuilder::AddTo(Instantiate(nullptr, "Board"));
};

TEST(QuestEnvironments, GiveEveryElementATemplateAndAnIconOfItsOwn) {
    QuestPlayer game;
    const auto& repository = *QuestEnvironmentRepository::GetInstance();
    for (const QuestEnvironment& environment : repository.GetAll()) {
        EXPECT_EQ(repository.GetById(environment.id, false), &environment);
        EXPECT_NE(environment.GetName(), "");
        // Two names may hold one drawing, as where a world borrows another's.
        std::map<std::string, std::string> icons;
        for (ElementClass elementClass : GetElementClasses()) {
            for (const std::string& slot : environment.GetQuestMapElementSlotNames(elementClass, false)) {
                const std::string field = QuestEnvironment::GetFieldName(elementClass, slot);
                SCOPED_TRACE(environment.name + ' ' + field);
                environment.GetPrefabForQuestMapElement(elementClass, slot).Instantiate().DestroyNow();
                const Sprite icon = environment.GetSpriteForQuestMapElement(elementClass, slot);
                ASSERT_TRUE(Sprite::Exists(icon.Name()));
                // Keyed by the drawing itself and not by its name, so a copy under another name is
                // found, and the message tells which element had it first. The map is new for each
                // environment, so two worlds may share a drawing.
                const auto [same, isNew] = icons.emplace(icon.ReadSvg(), field);
                EXPECT_TRUE(isNew) << "looks like " << same->second;
            }
        }
    }
    // The id 200 belongs to no environment: this lookup gives null, while a quest with that id
    // falls back to the meadow.
    EXPECT_EQ(repository.GetById(200, false), nullptr);
    EXPECT_EQ(Quest(2, 2, 200).GetQuestEnvironment().name, "meadow");
}

TEST(QuestEnvironments, NameTheFileThatHasAMistake) {
    QuestPlayer game;
    const std::string good = Files::Read(Assets::Path("environments/meadow.json"));
    for (const auto& [right, wrong] :
         {std::pair("obstacleA", "obstacleZ"), {"\"hero\"", "\"villain\""}, {"\"world\"", "\"w\""}}) {
        const TempFolder folder;
        Files::Write(folder.Path() + "/index.json", R"({"defaultEnvironment": "own", "environments": ["own"]})");
        Files::Write(folder.Path() + "/own.json", Text::Replace(good, right, wrong));
        try {
            const QuestEnvironmentRepository repository(folder.Path());
            ADD_FAILURE() << wrong;
        } catch (const FileError& error) {
            EXPECT_TRUE(Text::Contains(error.what(), "own.json")) << error.what();
        }
    }
}

TEST(QuestSceneBuilder, JoinsTilesAsTheMapChanges) {
    Workbench bench("... / ~~. / HH.");
    // The last row of the text is y = 0, so the hills are in (0, 0) and (1, 0) with water above
    // them. The letters after the dash are the sides where the same terrain goes on: the hill
    // joins to the East, and the water in (1, 1) to the West.
    EXPECT_EQ(bench.PictureAt({0, 0}, "Hill"), "worlds/meadow/joined/hill-e");
    EXPECT_EQ(bench.PictureAt({1, 1}, "Shore"), "joined/shore-w");
    // A changed tile alters its neighbours too: the hill in (0, 0) now stands alone, and the water
    // in (1, 1) joins to the South as well.
    bench.map.SetTerrainTile({1, 0}, QuestMapTerrainWater(WaterSlot::Secondary));
    EXPECT_EQ(bench.PictureAt({0, 0}, "Hill"), "worlds/meadow/hill");
    EXPECT_EQ(bench.PictureAt({1, 1}, "Shore"), "joined/shore-sw");
    EXPECT_EQ(bench.builder.tilesContainer->ChildCount(), 9);
    // A terrain given as an object has to match in its slot too, and the tile is Secondary. A bare
    // name accepts it whatever its slot, and a name with # asks for one slot.
    EXPECT_FALSE(RuleSpriteTileNeighborhoodRule::DoesExist({1, 0}, bench.map, QuestMapTerrainWater()));
    EXPECT_TRUE(RuleSpriteTileNeighborhoodRule::DoesExist({1, 0}, bench.map, "TerrainWater"));
    EXPECT_FALSE(RuleSpriteTileNeighborhoodRule::DoesExist({1, 0}, bench.map, "TerrainWater#Primary"));

    const auto road = bench.map.Add<QuestMapCheckpoint>({0, 2}, CheckpointSlot::Road);
    const auto moved = bench.map.Add<QuestMapCheckpoint>({2, 0}, CheckpointSlot::Road);
    moved->MoveTo({1, 2});
    road->MarkAsChecked();
    // The two roads now lie side by side and join, although one is checked and shown as road, and
    // the other is not and shown as grit.
    EXPECT_EQ(bench.PictureOf(bench.InstanceOf(road)), "joined/road-e");
    EXPECT_EQ(bench.PictureOf(bench.InstanceOf(moved)), "joined/grit-w");
    bench.map.RemoveObject(moved);
    EXPECT_EQ(bench.PictureOf(bench.InstanceOf(road)), "joined/road");
    EXPECT_EQ(bench.builder.objectsContainer->ChildCount(), 1);
}

TEST(QuestSceneBuilder, ShowsLanesAndLeverMarkers) {
    Workbench bench("l... / .... / .... / ....");
    const auto lever = bench.map.FindOneAtPosition<QuestMapActivator>({0, 3});
    // The belt covers (3, 3) and (2, 3). The marker of its lever sits on the second cell and goes
    // when the lever is removed.
    const auto belt = bench.map.Add<QuestMapConveyor>({3, 3}, ConveyorSlot::A, West, 2, lever);
    const auto marker = [&](size_t cell) { return bench.PictureOf(*bench.InstanceOf(belt, cell).Child("Marker")); };
    EXPECT_EQ(marker(0), "");
    EXPECT_EQ(marker(1), "objects/lever-marker-a");
    bench.map.RemoveObject(lever);
    EXPECT_EQ(marker(1), "");

    for (const auto direction : {North, East, South, West}) {
        const auto track = bench.map.Add<QuestMapTrack>({1, 1}, TrackSlot::A, direction, 2, 2);
        const Vector2 secondLane = Vector2Int(1, 1) + Utils::StepOf(Utils::Turned(direction, 1));
        for (const Ref<SceneObject>& cell : bench.builder.FindQuestMapObjectGOs(track)) {
            // The second lane starts one step to the side of (1, 1). Comparing two truth values
            // demands the picture in that cell and forbids it in the others.
            EXPECT_EQ(bench.PictureOf(*cell) == "objects/track-start-2",
                      Vector2(cell->transform.localPosition) == secondLane);
        }
        bench.map.RemoveObject(track);
    }
}

TEST(QuestSceneBuilder, TellsTheJudgeAndPacksTheBackpack) {
    QuestPlayer game;
    game.Open(MakeQuest(">xsu", "=p"));
    const WinConditions& judge = *game.Builder().winConditionsComponent;
    EXPECT_EQ(judge.objects.size(), 2u);
    // The map has no finish, so the hero's place does not count. The backpack keeps the order of
    // its text, with the = in front.
    EXPECT_FALSE(judge.checkPositionFlag);
    ASSERT_EQ(judge.player->inventory.size(), 2u);
    EXPECT_EQ(judge.player->inventory.front()->tag, "ObjectWoodenLog");
}

TEST(QuestSceneBuilder, FollowsTheDemonstrationThroughEveryEnvironment) {
    QuestPlayer game({1920, 1080});
    game->Show(BuildQuestBuilderDemo);
    game->Step(2);
    const Quest& quest = *Scenes::Find<QuestSceneBuilderDemo>()->quest;
    for (const QuestEnvironment& environment : QuestEnvironmentRepository::GetInstance()->GetAll()) {
        EXPECT_EQ(&quest.GetQuestEnvironment(), &environment);
        game->Screenshot("quest-demo-" + environment.name);
        game->Tap("SwitchEnvironment");
    }
    // The order of the taps counts: a lake or a cross has to be made before it can be deleted, as
    // each tap must change the quest.
    for (const char* button : {"CreateLake", "DeleteLake", "AddXCheckpoint", "DeleteXCheckpoint", "MoveRight", "MoveUp",
                               "MoveLeft", "MoveDown", "RotateLeft", "RotateRight"}) {
        const std::string before = Describe(quest);
        game->Tap(button);
        EXPECT_NE(Describe(quest), before) << button;
        EXPECT_EQ(game.Disagreement(), "") << button;
    }
    for (const auto& [button, window] : {std::pair("DisplayQRCode", "QuestQRPreviewWindow"),
                                         {"RunQRCodeScanner", "ScanQRScreen"},
                                         {"SaveQuest", "SaveQuestWindow"}}) {
        game->Tap(button);
        game->WaitFor(window);
        game->Screenshot(std::string("quest-demo-") + button);
        game->Find(window).SetActive(false);
        game->Step();
    }
}

TEST(QuestThumbnails, HaveTheirSizeFrameAndMarginAndLeaveNothingBehind) {
    QuestPlayer game;
    const auto draw = QuestThumbnailGenerator::GenerateThumbnailTexture;
    const auto sizeOf = [](const Bitmap& picture) { return Vector2Int(picture.width, picture.height); };
    // Six rows of eight cells at 100 would be 800 by 600. The height may be 500 at most, so the
    // width shrinks with it to 666, and 50 more on each side gives 766 by 600.
    EXPECT_EQ(sizeOf(draw(Quest(6, 8), 800, 500, 100, 50, 0)), Vector2Int(766, 600));
    EXPECT_EQ(sizeOf(draw(*MakeFullQuest(), 1120, 1120, 200, 0, 80)), Vector2Int(1280, 960));

    const Bitmap picture = draw(*MakeQuest("~. / .."), 800, 500, 50, 10, 10);
    ASSERT_EQ(sizeOf(picture), Vector2Int(140, 140));
    // Two cells of 50 and two borders of 10 on each side make 140. From the edge come ten clear
    // pixels, ten white ones and then the board, with its water in the upper left.
    EXPECT_EQ(picture.At(8, 70).a, 0);
    EXPECT_EQ(picture.At(12, 70), kWhite);
    EXPECT_GT(picture.At(40, 40).b, picture.At(40, 40).g);
    EXPECT_LT(picture.At(100, 100).b, picture.At(100, 100).g);
    EXPECT_FALSE(Scenes::Find<QuestSceneBuilder>());
}

}  // namespace
