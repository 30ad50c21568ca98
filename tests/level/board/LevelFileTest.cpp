/*
 * Checks how a level text is read, how its mistakes are reported and how the camera frames the
 * board that results. Parsing is tried directly on LevelDefinition, while the error box and the
 * framing need a running game. Expected messages carry a line and often a tile, both counted from
 * 1.
 */
#include "Boards.h"
#include "base/Files.h"
#include "engine/draw/Camera.h"
#include "level/board/CameraPosition.h"
#include "level/file/LevelDefinition.h"
#include "shell/LoadingSceneManager.h"
#include "support/LogWatch.h"

namespace {

// Returns the message of a FileError, or "none" if the text parses. Any other exception passes
// through and fails the test.
std::string MistakeIn(const std::string& text) {
    try {
        LevelDefinition::Parse(text, "file");
        return "none";
    } catch (const FileError& error) {
        return error.what();
    }
}

TEST(LevelFile, NamesThePlaceOfAMistake) {
    const std::pair<std::string, const char*> files[] = {
        {"colour: red", "line 1: there is no key \"colour\""},
        {"# a comment\n\nlook: moon", "line 3: there is no world \"moon\""},
        {"stars: 3 4\nstars: 3 4", "line 2: \"stars\" is given twice"},
        {"stars: 5 4", "line 1: three stars cannot"},
        {"require: loops many", "line 1: \"many\" is not a number"},
        {"carry: snail", "line 1: only a log or a seedling"},
        {"from: pento/m99level01", "line 1: "},
        {"from: ../settings", "line 1: expected EDITION/LEVEL"},
        {"solution:\n  BEGIN\n  HOP 2", "line 3: "},
        {"board: >x\nsolution: BEGIN", "line 2: the file ends without its \"stars\""},
        {"legend:\n  A = beaver red", "line 2: \"beaver\" cannot stand on this ground"},
        {"legend:\n  A = water, beaver", "line 2: \"beaver\" needs one of: red yellow blue"},
        {"legend:\n  A = snail north", "line 2: \"north\" does not go with \"snail\""},
        {"legend:\n  A = obstacle, cross", "line 2: \"obstacle\" and \"cross\" cannot share"},
        {"legend:\n  A = water, vorrin", "line 2: Vorrin needs"},
        {"legend:\n  A = decoration objects/unicorn", "line 2: \"objects/unicorn\" does not go"},
        {LevelText(">x./.?."), "line 3, tile 2: the legend has no \"?\""},
        {LevelText(">x./.."), "line 3: this row has 2 tiles, and the first has 3"},
        {LevelText(".x"), "line 2: the board has no Vorrin"},
        {LevelText(">."), "line 2: the board has no goal"},
        {LevelText(">x<"), "line 2, tile 1: there is more than one Vorrin"},
        {LevelText(">x/.t"), "line 3, tile 2: teleport a must be one of a pair"},
        {LevelText(">ox"), "line 2, tile 2: there is no lever a"},
        {LevelText(">xK"), "line 2, tile 3: both ends of a log"},
    };
    for (const auto& [text, mistake] : files) {
        EXPECT_TRUE(MistakeIn(text).starts_with(std::string("file: ") + mistake)) << MistakeIn(text);
    }
}

TEST(LevelFile, BorrowsABoardButNotItsTeaching) {
    const LevelDefinition lender = LevelDefinition::Load("pento", "m01level02");
    // The stars given here replace those of the lender, while board and solution are taken over.
    // The "\r\n" endings must not end up in the values.
    const LevelDefinition level = LevelDefinition::Parse("from: pento/m01level02\r\nstars: 8 9\r\n", "file");
    EXPECT_EQ(level.board, lender.board);
    EXPECT_EQ(level.solution, lender.solution);
    EXPECT_EQ(level.threshold3stars, 8);
    EXPECT_TRUE(level.tutorials.empty() && level.hint.empty());
}

TEST(LevelFile, OneWithAMistakeLeadsBackToTheMap) {
    BoardGame game;
    // The log entry is announced before Open, because the mistake is found while the level is
    // being opened.
    ExpectLoggedError("m01level02: line 2, tile 3");
    game.Open(">x?");
    EXPECT_EQ(Scenes::Active().name, LoadingSceneManager::WORLD_MAP_SCENE_NAME);
    EXPECT_TRUE(game->IsShown("ErrorBox"));
}

// Puts the hero and the goal on the first two tiles and leaves the rest free: {3, 2} gives
// ">x./...". The width must be at least 2, since a negative count would turn into a huge size_t.
std::string PlainBoard(Vector2Int size) {
    std::string board = ">x" + std::string(size_t(size.x - 2), '.');
    for (int y = 1; y < size.y; ++y) board += '/' + std::string(size_t(size.x), '.');
    return board;
}

TEST(Framing, FollowsTheBoardAndTheScreen) {
    const std::tuple<Vector2Int, Vector2Int, float> views[] = {
        {{6, 5}, {1600, 900}, 3.6f},
        {{14, 4}, {1024, 768}, 8.41667f},
        {{14, 10}, {1600, 900}, 6.5f},
    };
    BoardGame game;
    for (const auto& [board, screen, size] : views) {
        game.Open(PlainBoard(board));
        game->engine.screenSize = screen;
        game->Step();
        Camera& camera = *Camera::Main();
        // Tiles are centred on whole coordinates, so a board 6 wide reaches from -0.5 to 5.5.
        // These are its two opposite corners on the screen.
        const Rect shown{camera.WorldToScreen(Vector2(-0.5f)), camera.WorldToScreen(Vector2(board) - 0.5f)};
        EXPECT_TRUE(camera.ScreenRect().Contains(shown.min) && camera.ScreenRect().Contains(shown.max));
        EXPECT_FALSE(shown.Overlaps(game->Find("ProgramPanel").transform.WorldRect()));

        auto& framing = camera.object.Get<CameraPosition>();
        // Without areas to keep clear the size depends on the board and the screen alone, which
        // makes it comparable with the table. For {6, 5} the camera then stands at x 2.5, the
        // middle of columns 0 to 5, and at y 2.5, half a tile above the middle row.
        framing.keepClear = {};
        framing.SetCameraPositionAndSize();
        EXPECT_NEAR(camera.orthographicSize, size, 0.001);
        EXPECT_EQ(camera.transform.Position(), Vector3(float(board.x - 1) / 2, float(board.y) / 2, -100));
    }
}

}  // namespace
