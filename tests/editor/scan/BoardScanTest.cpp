/*
 * Lays tokens on a board, hands its photograph to a fake camera and checks the quest that the scan
 * screen builds from it. A test calls Show, which opens the screen if needed and lets the game
 * run, and then compares Scanned with rows of characters. Fixture and engine share one camera, so
 * replacing its pictures changes what the running game sees next. Token positions count rows from
 * the top, as the sketches do, while the map counts them from the bottom.
 */
#include <gtest/gtest.h>

#include "base/Assets.h"
#include "capture/camera/CameraPreferences.h"
#include "capture/markers/LibraryLoader.h"
#include "editor/scan/MarkersTest.h"
#include "engine/Preferences.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/media/FrameStream.h"
#include "paper/Paper.h"
#include "playing/LevelRun.h"
#include "playing/VexoGame.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "shell/LoadingSceneManager.h"
#include "support/LogWatch.h"
#include "terms/Camera.h"

using namespace QuestModel;
using enum Orvani::Markers::BasicTokenType;
using Rows = std::vector<std::string>;

namespace {

// Heroes and tracks show their direction, an index that runs clockwise from 0 for north to 3 for
// west. Snail and feather are told apart by their sprites, and whatever is left, such as a
// checkpoint, becomes an x.
char SignOf(const QuestMapObject& object) {
    if (const auto* hero = object.As<QuestMapCharacter>()) return "^>v<"[int(hero->GetDirection())];
    if (const auto* track = object.As<QuestMapTrack>()) return "NESW"[int(track->GetDirection())];
    const QuestEnvironment& environment = QuestEnvironmentRepository::GetInstance()->GetAll().front();
    if (environment.GetSpriteForQuestMapElement(object) == Sprite("objects/snail")) return 's';
    if (environment.GetSpriteForQuestMapElement(object) == Sprite("objects/feather")) return 'f';
    return object.As<QuestMapObstacle>() ? 'O' : object.As<QuestMapIsland>() ? 'I' : 'x';
}

/// A character for each cell, the northern row first.
Rows Sketch(const QuestMap& map) {
    Rows rows(size_t(map.GetRows()), std::string(size_t(map.GetCols()), '.'));
    for (const Vector2Int& cell : map.GetArea().Cells()) {
        // Row 0 of the map is the southern one: with 8 rows, a cell at y 7 lands in rows[0].
        char& sign = rows[size_t(map.GetRows() - 1 - cell.y)][size_t(cell.x)];
        const QuestMapTerrainTile& ground = map.GetTerrainTileAt(cell);
        // Levels start at -1, so 1 is added to make an index: -1 gives ~, 0 gives a dot and 1
        // gives H.
        sign = ground.GetSlot() == PlainSlot::Jetty ? '_' : "~.H"[int(ground.GetLevel()) + 1];
        // Objects overwrite the ground, and the last of several in one cell is the one that stays.
        for (const ObjectPtr& object : map.GetObjectsAt(cell)) sign = SignOf(*object);
    }
    return rows;
}

class BoardScan : public testing::Test {
protected:
    // The count goes up with each call, so no two of these photographs in a test get the same
    // number.
    void Show(const Webcam::Tokens& tokens) { Show(Paper::ToFrame(board.Photograph(tokens, ++photographs))); }

    /// For as long as it takes a change to be believed.
    void Show(SharedBitmap picture) {
        camera->pictures = {std::move(picture)};
        if (!game->IsShown("BoardScanScreen")) game->Tap("ScanBoardButton");
        game->Run(2.2f);
    }

    const MarkersTest& Screen() { return game->Find("BoardScanScreen").Get<MarkersTest>(); }
    Rows Scanned() { return Sketch(Screen().GetQuest()->GetQuestMap()); }

    // A number cannot become a string, so these braces mean eight copies of the row and not a list
    // of two items.
    const Rows kEmpty{8, "............"};
    const Paper::Board board;
    std::uint64_t photographs = 0;
    // Has to stand before game, whose prepare step hands this camera to the engine: members are
    // made in the order of their declaration.
    std::shared_ptr<PictureCamera> camera = std::make_shared<PictureCamera>();
    VexoGame game{{.prepare = [this](Engine& engine) { engine.Install<CameraDevice>(camera); }}};
};

}  // namespace

TEST_F(BoardScan, EveryTokenOfThePrintoutBecomesItsThingAndGoesWithIt) {
    Webcam::Tokens tokens{{Hill, {0, 0}},     {Obstacle, {11, 0}, 1}, {Bridge, {3, 2}},
                          {Water, {4, 2}, 2}, {Ice, {5, 2}},          {Snail, {7, 5}, 3},
                          {Feather, {8, 5}},  {Checkpoint, {11, 7}},  {Vorrin, {0, 7}}};
    Rows expected{"H..........O", "............", "..._~I......", "............",
                  "............", ".......sf...", "............", "v..........x"};
    // Orientation counts quarter turns against the clock: 0 faces south, 1 east, 2 north and 3
    // west.
    for (const char facing : {'v', '>', '^', '<'}) {
        Show(tokens);
        expected[7][0] = facing;
        EXPECT_EQ(Scanned(), expected);
        ++tokens.back().Orientation;
    }
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        game->Step(2);
        game->Screenshot("board-scan-" + Localization::CodeOf());
        EXPECT_EQ(game->LayoutFaults(), Rows()) << language;
    }

    Show({{Snail, {7, 5}}});
    expected = kEmpty;
    expected[5][7] = 's';
    EXPECT_EQ(Scanned(), expected);
    // The hill lay in the top row, which is y 7 on a map of 8 rows.
    EXPECT_TRUE(WasLogged("Scan - Remove Object Hill at position (0, 7)"));
    EXPECT_FALSE(Screen().PlayButton->interactable);
    EXPECT_FALSE(Screen().EditButton->interactable);
}

TEST_F(BoardScan, ALargeTokenLaysATrackOrAPoolUnderItselfInEachDirection) {
    // Each quarter turn moves the token's own corner on, from top left to bottom left, bottom
    // right and top right. With one turn and the corner at {2, 5}, the token covers columns 2 to 6
    // and rows 3 to 5.
    const struct {
        Vector2Int corner;
        RectInt covered;
        char sign;
    } turns[] = {{{2, 1}, {2, 1, 3, 5}, 'N'},
                 {{2, 5}, {2, 3, 5, 3}, 'W'},
                 {{9, 6}, {7, 2, 3, 5}, 'S'},
                 {{9, 1}, {5, 1, 5, 3}, 'E'}};
    for (const auto type : {BigPlayground, BigWater}) {
        for (int turn = 0; turn < 4; ++turn) {
            const auto& [corner, covered, sign] = turns[turn];
            Rows expected = kEmpty;
            for (const Vector2Int& cell : covered.Cells())
                expected[size_t(cell.y)][size_t(cell.x)] = type == BigWater ? '~' : sign;
            Show({{type, corner, turn}});
            EXPECT_EQ(Scanned(), expected);
        }
        // The pointers are compared: as long as the picture stays the same, no new quest may be
        // made.
        const QuestPtr steady = Screen().GetQuest();
        game->Run(3);
        EXPECT_EQ(Screen().GetQuest(), steady);
    }
    // The type is spelled out because empty braces would fit both versions of Show.
    Show(Webcam::Tokens());
    EXPECT_EQ(Scanned(), kEmpty);
}

TEST_F(BoardScan, AMirroredCameraReadsOnceItIsCalibrated) {
    Webcam::Image mirrored;
    cv::flip(board.Photograph({{Vorrin, {1, 0}, 1}}), mirrored, 1);
    Preferences::SetInt(CameraPreferences::CalibrationResultKey, int(Orvani::Markers::LineOrder::TopBottom));
    Show(Paper::ToFrame(mirrored));
    EXPECT_EQ(Scanned()[0], ".>..........");
}

TEST_F(BoardScan, AMissingLibraryIsNotBlamedOnTheCamera) {
    ExpectLoggedError("is not supported");
    Orvani::Markers::LibraryLoader::SetFolder("/nowhere");
    Show({{Snail, {0, 0}}});
    Orvani::Markers::LibraryLoader::SetFolder("");
    EXPECT_EQ(game->TextOf("NoCamera/Message"), ScriptLocalization::Camera::CannotReadBoard());

    // The same picture is still before the camera, so it is the retry that has to bring the snail
    // in.
    game->Tap("NoCamera/RetryButton");
    game->Run(1.2f);
    EXPECT_EQ(Scanned()[0], "s...........");
}

TEST_F(BoardScan, TheQuestIsPlayedAndOpenedInTheEditor) {
    const Webcam::Tokens tokens{{Vorrin, {2, 3}, 1}, {Checkpoint, {4, 3}}};
    Show(tokens);
    game->Tap("Controls/PlayButton");
    game->WaitForScene("QuestScene");
    // From column 2, facing east, two steps reach the checkpoint in column 4.
    LevelRun::Play(game, {"BEGIN", "STEP 2", "END"});
    game->WaitFor("WinHeader");

    LoadingSceneManager::instance()->LoadMainMenu();
    game.FinishLoading();
    game->WaitFor("ScanBoardButton");
    Show(tokens);
    // Kept before the tap, to show that the editor gets the scanned quest itself and not a copy.
    const QuestPtr quest = Screen().GetQuest();
    game->Tap("Controls/EditButton");
    game->WaitForScene("QuestEditor");
    EXPECT_EQ(LoadingSceneManager::currentQuest, quest);
}

TEST_F(BoardScan, OtherPicturesChangeNothingAndResetOrReopeningStartsAfresh) {
    const auto sample = [](const char* name) {
        return std::make_shared<Bitmap>(Device<GraphicsDevice>().ReadPicture(Assets::Path(name)));
    };
    Show(sample("samples/board.png"));
    const Rows scanned = Scanned();
    EXPECT_TRUE(Screen().PlayButton->interactable);

    const Webcam::Image whole = board.Photograph({});
    // Neither a program nor half a board may disturb the last good reading. A column range is a
    // view with gaps between its rows, so clone packs the half into a picture of its own.
    for (const SharedBitmap& other : {SharedBitmap(sample("samples/first-program.png")),
                                      Paper::ToFrame(whole.colRange(0, whole.cols / 2).clone())}) {
        Show(other);
        EXPECT_EQ(Scanned(), scanned);
    }
    game->Tap("Setting/Slider");
    EXPECT_EQ(game->TextOf("Setting/Value"), "0.75");
    game->Tap("Controls/ResetButton");
    // The half board is still before the camera, so nothing fills the map again after the reset.
    game->Run(2);
    EXPECT_EQ(Scanned(), kEmpty);

    Show(sample("samples/board.png"));
    game->Tap("BoardScanScreen/Header/BackButton");
    // With no pictures left, anything on the reopened map could only be a leftover of the last
    // scan.
    camera->pictures.clear();
    game->Tap("ScanBoardButton");
    game->Run(2);
    EXPECT_EQ(Scanned(), kEmpty);
    EXPECT_TRUE(game->IsShown("Camera/NoCamera"));
}
