#include "ScreenTesting.h"
#include "engine/draw/Camera.h"
#include "level/blocks/BlocksVisualizer.h"
#include "level/board/Characters.h"
#include "level/screen/GameResultPanelController.h"
#include "playing/BlockTable.h"

namespace {

using Kind = Piece::Kind;

std::string Term(const std::string& term, std::string_view placeholder = "", std::string_view value = "") {
    return Text::Replace(Localization::Translate(term), placeholder, value);
}

/// The row of the program's panel that is framed as the faulty one, or -1.
int MarkedRow(RunningGame& game, const std::string& strips = "ProgramStrip") {
    game->Step();
    const BlocksVisualizer& strip = game->Find(strips).Get<BlocksVisualizer>();
    const Ref<SceneObject> mark = strip.MarkedRow();
    if (!mark) return -1;
    const Rect frame = mark->transform.WorldRect();
    for (int row = 0; row < std::ssize(strip.rowBlocks); ++row) {
        const auto [first, count] = strip.rowBlocks[size_t(row)];
        if (count > 0 && frame.Contains(strip.blocks[first]->transform.WorldRect().Centre())) return row;
    }
    return -2;
}

TEST(Faults, ARunThatGoesWrongEndsOnTheFaultyRowWithItsMessageInEveryLanguage) {
    RunningGame game;
    game.AddPlayer();
    game.SkipTutorials();
    struct Case {
        Texts functionC;
        Texts program;
        int row;
        std::string variable;
    };
    const Texts jumpC = {"DEFINE_FUNCTION FUNCTION_C", "JUMP", "END_FUNCTION"};
    const Case cases[] = {
        {{}, {"BEGIN", "STEP MINUS VARIABLE_X", "END"}, 1, "x"},
        // The rows of a function come first in the compiled program, and must not move the mark.
        {jumpC, {"BEGIN", "CALL_FUNCTION FUNCTION_C", "STEP 1", "STEP MINUS VARIABLE_X", "END"}, 3, "x"},
        // A fault within a function is shown at the call that led there.
        {{"DEFINE_FUNCTION FUNCTION_C", "STEP 1 PLUS VARIABLE_Y", "END_FUNCTION"},
         {"BEGIN", "STEP 1", "CALL_FUNCTION FUNCTION_C", "END"},
         2,
         "y"},
    };
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(language + " " + testing::PrintToString(c.program));
            Open(game, SmallLevel());
            Translator& translator = *Translator::instance();
            for (const std::string& name : translator.FunctionNames()) translator.removeFunction(name);
            if (!c.functionC.empty()) {
                translator.addFunction("C", ProgramFromNames(*translator.blocksManager, c.functionC));
            }
            RunProgram(c.program);
            game->WaitFor("LoseWindow");
            EXPECT_EQ(game->TextOf("LoseWindow/Message"),
                      Term("CommandList/VariableIsNotDefined", "{VarName}", c.variable));
            EXPECT_EQ(MarkedRow(game), c.row);
            // Only a run that moved before it went wrong has something to watch again.
            EXPECT_EQ(game->IsShown("ReplayProgram"), c.row > 1);
            EXPECT_FALSE(Commander::Find()->isRunning);
        }
        Inspect(game, "level-fault");
    }
}

// The call is framed, and so is the row within the function that went wrong.
TEST(Faults, AFaultWithinAFunctionFromTheBlockEditorIsFramedInTheFunctionToo) {
    RunningGame game;
    game.AddPlayer("Ada", 9);
    game.SkipTutorials();
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        game.OpenLevelAfresh("m10level01");
        BlockTable table(*game);
        BuildFunctionCalledTwice(table, {"STEP MINUS VARIABLE_X"}, {-6, 5}, {-6, 0});
        table.Run();
        game->WaitFor("LoseWindow");
        EXPECT_EQ(game->TextOf("LoseWindow/Message"), Term("CommandList/VariableIsNotDefined", "{VarName}", "x"));
        EXPECT_EQ(MarkedRow(game), 1) << language;
        EXPECT_EQ(MarkedRow(game, "FaultyFunction"), 1) << language;
        Inspect(game, "level-function-fault");
    }
}

TEST(Faults, AnOrderThatCannotBeCarriedOutIsNamedByItsBlocksTitleOnItsRow) {
    RunningGame game;
    game.AddPlayer();
    game.SkipTutorials();
    const std::pair<std::string, std::string> objects[] = {
        {"EMPTY_SQUARE", "ObjectsEmpty"},
        {"OBJECT_OBSTACLE", "ObjectsObstacle"},
        {"OBJECT_HILL", "ObjectsHill"},
        {"OBJECT_PICKABLE", "ObjectsCollectableObject"},
        {"OBJECT_ACTIONABLE", "ObjectsActionSquare"},
        {"OBJECT_MARK_CROSS", "ObjectsCross"},
        {"OBJECT_MARK_SQUARE", "ObjectsSquare"},
    };
    LevelDefinition level = SmallLevel({{.kind = Kind::Beaver, .tile = {0, 0}, .variant = "red"}});

    // A step off the board is refused after a bounce, and so is marked at its own row.
    Open(game, level);
    RunProgram({"BEGIN", "STEP 1", "TURN_LEFT", "STEP 9", "JUMP", "END"});
    game->WaitFor("LoseWindow");
    EXPECT_EQ(MarkedRow(game), 3);

    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        // A beaver only moves and turns: it cannot answer a question.
        for (const auto& [object, title] : objects) {
            Open(game, level);
            RunProgram({"BEGIN", "SWITCH_TO_RED_BEAVER", "IF IN_FRONT " + object, "JUMP", "END_IF_REPEAT", "END"});
            game->WaitFor("LoseWindow");
            EXPECT_EQ(game->TextOf("LoseWindow/Message"),
                      Term("Popup/Lose/CannotExecuteOrder2", "{orderName}", Term("Blocks/Title/" + title)))
                << language << " " << object;
            EXPECT_EQ(MarkedRow(game), 2);
        }
        Inspect(game, "level-refused");
    }
}

/// Where the hero stands on the screen, with room for his head.
Rect HeroOnScreen() {
    const Camera& camera = *Camera::Main();
    const Vector2 feet = Vorrin::Find()->Position();
    const Rect screen = camera.ScreenRect();
    return {screen.At(camera.WorldToViewport(feet - Vector2(0.5f, 0.5f))),
            screen.At(camera.WorldToViewport(feet + Vector2(0.5f, 1.2f)))};
}

/// The hero on a board of eight by five tiles, facing east, with a cross three tiles ahead.
LevelDefinition LevelWithHeroAt(Vector2Int tile) {
    LevelDefinition level = SmallLevel();
    level.board.pieces = {{.kind = Kind::Vorrin, .tile = tile}, {.kind = Kind::Cross, .tile = tile + Vector2Int(3, 0)}};
    return level;
}

TEST(Faults, NeitherResultWindowCoversTheHeroWhereItCanKeepClear) {
    struct Run {
        Vector2Int start;
        Texts program;
        const char* window;
    };
    // The hero ends near an edge of the board, where there is room for either window.
    const Run runs[] = {
        {{0, 4}, {"BEGIN", "STEP 3", "END"}, "WinWindow"},
        {{0, 0}, {"BEGIN", "STEP 3", "END"}, "WinWindow"},
        {{4, 2}, {"BEGIN", "STEP 3", "END"}, "WinWindow"},
        {{0, 2}, {"BEGIN", "TURN_LEFT", "STEP 2", "TURN_RIGHT", "STEP 3", "END"}, "LoseWindow"},
        {{0, 2}, {"BEGIN", "TURN_RIGHT", "STEP 2", "TURN_LEFT", "STEP 3", "END"}, "LoseWindow"},
        {{0, 2}, {"BEGIN", "TURN_RIGHT", "STEP 1", "END"}, "LoseWindow"},
        {{0, 2}, {"BEGIN", "TURN_LEFT", "STEP 9", "END"}, "LoseWindow"},
    };
    for (const Vector2Int& size : {Vector2Int(1024, 768), Vector2Int(1280, 800), Vector2Int(1920, 1080)}) {
        RunningGame game({.screenSize = size});
        game.AddPlayer();
        game.SkipTutorials();
        for (const auto& [start, program, window] : runs) {
            SCOPED_TRACE(testing::PrintToString(program) + " at " + std::to_string(size.x));
            Open(game, LevelWithHeroAt(start));
            RunProgram(program);
            game->WaitFor(window);
            game->Run(1);
            const Rect panel = game->Find(std::string(window)).transform.WorldRect();
            EXPECT_FALSE(panel.Overlaps(HeroOnScreen()));
            EXPECT_EQ(game->LayoutFaults(), Texts());
            game->Screenshot(Text::Format("clear-{0}-{1}-{2}", window, start.x * 10 + start.y, size.x));
        }
        Inspect(game, "level-lost-aside");
    }
}

}  // namespace
