/*
 * Plays small programs on small boards and checks how a run ends, where the hero stands and how
 * long it takes. One table holds the rules of the board and is played at several frame rates and
 * speeds. The later tests step in while a run is going on: they pause it, speed it up, cut it off
 * or change its objects. Those start the program with LevelRun::Start and advance the game
 * themselves, whereas Play goes straight to the outcome.
 */
#include "Boards.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "level/board/Characters.h"
#include "level/board/Mechanisms.h"
#include "level/orders/Commander.h"
#include "level/orders/OrderController.h"
#include "level/program/Translator.h"
#include "shell/accounts/ResultsManager.h"
#include "support/LogWatch.h"

namespace {

constexpr const char* kWon = "";
constexpr const char* kNoMove = "Orders/Move";
constexpr const char* kNoJump = "Orders/Jump";
constexpr const char* kNoPick = "Orders/Pick";
constexpr const char* kNoLeave = "Orders/Leave";
constexpr const char* kNoUse = "Orders/Use";

struct Case {
    const char* name;
    const char* board;
    const char* program;
    /// The end of a term of "Popup/Lose/".
    std::string reason;
    // Columns count from the left and rows from the bottom, so on ".x/>." the hero starts at {0,
    // 0} and ends at {1, 1}. A hero standing on a hill is 0.2 higher, as in "a finish on a hill".
    Vector2 heroEndsAt;
    // Further lines of the level file, put after the stars, such as what the hero carries at the
    // start.
    const char* more = "";
};

// Many names continue the one before, so a new case belongs next to its relatives, though each
// opens a board of its own. In "conveyors hand on" the first step reaches {1, 0}, the belts carry
// the hero east to {2, 0} and north to {2, 1}, and the second step ends at {3, 1}. In "a
// trampoline serves once" the jump bounces on to the hill, and the step back can then enter the
// used trampoline.
const Case kCases[] = {
    {"back keeps the facing", "x>.x", "STEP MINUS 1; STEP 3", kWon, {3, 0}},
    {"turns", ".x/>.", "STEP 1; TURN_RIGHT; TURN_LEFT; TURN_LEFT; STEP 1", kWon, {1, 1}},
    {"an obstacle", ">Ox", "STEP 2", kNoMove, {0, 0}},
    {"the edge", ">x", "STEP 2", kNoMove, {1, 0}},
    {"water", ">~x", "JUMP", kNoJump, {0, 0}},
    {"a hill is not walked onto", ">Hx", "STEP 1", kNoMove, {0, 0}},
    {"nor for what lies on it", ">S", "STEP 1", kNoMove, {0, 0}},
    {"over hills", ">XSx", "JUMP; JUMP; PICK_UP; STEP 1", kWon, {3, 0}},
    {"a finish on a hill", ">P", "JUMP", kWon, {1, 0.2f}},
    {"nothing to pick", ">s", "STEP 1; PICK_UP; PICK_UP", kNoPick, {1, 0}},

    {"a ferry", ">R~~x", "STEP 1; SWITCH_TO_RED_BEAVER; STEP 2; SWITCH_TO_VORRIN; STEP 1", kWon, {4, 0}},
    {"a beaver turns its rider", "xM/O~", "SWITCH_TO_RED_BEAVER; TURN_RIGHT; SWITCH_TO_VORRIN; STEP 1", kWon, {0, 1}},
    {"and leaves one who got off", "M~/x.", "STEP 1; SWITCH_TO_RED_BEAVER; STEP 1; TURN_LEFT", kWon, {0, 0}},
    {"fishing", "MW", "SWITCH_TO_RED_BEAVER; STEP 1; SWITCH_TO_VORRIN; PICK_UP", kWon, {1, 0}},
    {"a beaver stays off the land", ">Rx", "SWITCH_TO_RED_BEAVER; STEP MINUS 1", kNoMove, {0, 0}},
    {"and on the board", "xM", "SWITCH_TO_RED_BEAVER; STEP 1", kNoMove, {1, 0}},
    {"and clear of others", "xMY", "SWITCH_TO_RED_BEAVER; STEP 1", kNoMove, {1, 0}},
    {"a beaver cannot pick", "xM", "SWITCH_TO_RED_BEAVER; PICK_UP", kNoPick, {1, 0}},
    {"an absent beaver", "xM", "SWITCH_TO_BLUE_BEAVER", "CannotControlBeaver", {1, 0}},
    {"pushing an island", "..v/RI~/..x", "SWITCH_TO_RED_BEAVER; STEP 1; SWITCH_TO_VORRIN; JUMP", kWon, {2, 0}},
    {"but not ashore", ">RI.x", "SWITCH_TO_RED_BEAVER; STEP 1", kNoMove, {0, 0}},

    {"a log as a bridge", ">K..~.x", "PICK_UP; STEP 3; PLACE IN_FRONT; STEP 3", kWon, {6, 0}},
    {"laid to the side", "x/./~/>", "PLACE ON_THE_LEFT; TURN_LEFT; STEP 3", kWon, {0, 3}, "carry: log"},
    {"but not on water", ">~~x", "PLACE IN_FRONT", kNoLeave, {0, 0}, "carry: log"},
    {"nor over the edge", "x>", "PLACE IN_FRONT", kNoLeave, {1, 0}, "carry: log"},
    {"a bridge is not lifted from its middle", ">B.x", "STEP 1; PICK_UP", kNoPick, {1, 0}},
    {"planting", ".u/>p", "STEP 1; PICK_UP; PLACE ON_THE_LEFT", kWon, {1, 0}},
    {"one to a bed", ">u", "PLACE IN_FRONT; PLACE IN_FRONT", kNoLeave, {0, 0}, "carry: seedling, seedling"},
    {"the last picked goes first", ">pu", "STEP 1; PICK_UP; PLACE IN_FRONT", kWon, {1, 0}, "carry: log"},
    {"lighthouses on three sides", "L./>L/L.", "ACTIVATE", kWon, {0, 1}},
    {"but not behind", "L>", "ACTIVATE", kNoUse, {1, 0}},
    {"drawing", ">--.", "DRAW; STEP 2; DRAW; STEP 1", kWon, {3, 0}},
    {"off the line", ">-.", "DRAW; STEP 2", "CannotDraw", {2, 0}},

    {"conveyors hand on", "..x./>cn.", "STEP 1; STEP 1", kWon, {3, 1}},
    {"onto a beaver", ">cR~x", "STEP 1; SWITCH_TO_RED_BEAVER; STEP 1; SWITCH_TO_VORRIN; STEP 1", kWon, {4, 0}},
    {"a blocked conveyor", ">cOx", "STEP 1", kNoMove, {1, 0}},
    {"a lever starts it", "l../>ox", "ACTIVATE; STEP 1", kWon, {2, 0}},
    {"and stops it", "l../>ox", "ACTIVATE; ACTIVATE; STEP 1", "WinConditions/NeedToGoThroughX", {1, 0}},
    {"a trampoline serves once", ">TX", "JUMP; STEP MINUS 1", kWon, {1, 0}},
    {"and is not walked onto", ">Tx", "STEP 1", kNoMove, {0, 0}},
    {"a blocked bounce", ">T~x", "JUMP", kNoJump, {1, 0}},
    {"a teleport", ">tOtx", "STEP 2", kWon, {4, 0}},
    {"checks nothing where it ends", ">tOj", "STEP 1", "WinConditions/NeedToGoThroughX", {3, 0}},
    {"an exit cuts the program short", ">E.", "STEP 9", kWon, {1, 0}},
    {"a lost run does not win at an exit", ">E", "DRAW; STEP 1", "CannotDraw", {1, 0}},
    {"nor when it is carried to one", ">cz", "DRAW; STEP 1", "CannotDraw", {1, 0}},

    {"a missed collectible comes first", ">gx", "STEP 1", "WinConditions/NeedCollectObjects", {1, 0}},
    {"a lighthouse put out", ">Z", "ACTIVATE", "WinConditions/NeedTurnOnLighthouses", {0, 0}},
    {"a road", ">rr", "STEP 1", "WinConditions/NeedToBuildRoad", {1, 0}},
    {"a seedling that is only picked", ">pu", "STEP 1; PICK_UP", "WinConditions/NeedToPlantPlants", {1, 0}},
    {"a line with the pen up", ">-", "STEP 1", "WinConditions/NeedToDrawAllPaths", {1, 0}},
};

// Reasons under "Orders/" are just the name of an order, which has to be filled into the general
// sentence at {orderName}. Other reasons are complete texts.
std::string TextOf(const std::string& reason) {
    const std::string text = Localization::Translate("Popup/Lose/" + reason);
    if (!reason.starts_with("Orders/")) return text;
    return Text::Replace(Localization::Translate("Popup/Lose/CannotExecuteOrder2"), "{orderName}", text);
}

class Rules : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Rules, HoldAtEveryFrameRateAndSpeed) {
    const auto [framesPerSecond, speed] = GetParam();
    BoardGame game;
    game->frameSeconds = 1.0f / float(framesPerSecond);
    for (const Case& run : kCases) {
        SCOPED_TRACE(run.name);
        game.Open(run.board, std::string("stars: 5 7\n") + run.more);
        // Set again for every case, since the speed is back at 1 when a run is over.
        Time::SetScale(float(speed));
        const Outcome outcome = game.Play(run.program);
        // `reason` is a std::string, so this compares text and not pointers. The table has no
        // stars or message for a win, so just the kind is checked there, while a loss is compared
        // in full.
        if (run.reason == kWon) {
            EXPECT_EQ(outcome.kind, Outcome::Won) << outcome.Describe();
        } else {
            EXPECT_EQ(outcome, (Outcome{Outcome::Lost, 0, TextOf(run.reason)}));
        }
        EXPECT_FLOAT_EQ(Vorrin::Find()->Position().x, run.heroEndsAt.x);
        EXPECT_FLOAT_EQ(Vorrin::Find()->Position().y, run.heroEndsAt.y);
    }
}

// Three frame rates times three speeds play the whole table nine times. A rule that depends on the
// length of a frame shows up as a different end or position in some of them.
INSTANTIATE_TEST_SUITE_P(, Rules, testing::Combine(testing::Values(15, 60, 144), testing::Values(1, 2, 3)));

TEST(Conditions, LookAtTheTileInTheirDirection) {
    struct Question {
        const char* board;
        const char* condition;
        bool answer;
    };
    // The hero faces east for ">" and south for "v". In "xvH" the hill to the east is therefore on
    // the left. Beyond the edge of the board counts as an obstacle, but a hill does not.
    const Question questions[] = {
        {"x>.", "IN_FRONT EMPTY_SQUARE", true},        {"x>~", "IN_FRONT EMPTY_SQUARE", false},
        {"x>", "IN_FRONT OBJECT_OBSTACLE", true},      {"x>H", "IN_FRONT OBJECT_OBSTACLE", false},
        {"xvH", "ON_THE_LEFT OBJECT_HILL", true},      {"xvH", "ON_THE_RIGHT OBJECT_HILL", false},
        {"s>", "BEHIND OBJECT_PICKABLE", true},        {"s>s", "HERE OBJECT_PICKABLE", false},
        {">L", "IN_FRONT OBJECT_ACTIONABLE", true},    {"x>+", "IN_FRONT OBJECT_MARK_CROSS", true},
        {"x>+", "IN_FRONT OBJECT_MARK_SQUARE", false}, {"x>q", "IN_FRONT OBJECT_MARK_SQUARE", true},
    };
    BoardGame game;
    for (const auto& [board, condition, answer] : questions) {
        game.Open(board);
        const Utils::Direction before = Vorrin::Find()->direction;
        // The one turn is made only if the condition holds, so a changed direction stands for yes.
        // The outcome of the run is ignored, as several of these boards are lost either way.
        game.Play(Text::Format("IF {0}; TURN_LEFT; END_IF_REPEAT", condition));
        EXPECT_EQ(Vorrin::Find()->direction != before, answer) << board << ": " << condition;
    }
}

TEST(Runs, ALostOneIsNeitherJudgedNorStored) {
    BoardGame game;
    for (const char* board : {">E", ">cE"}) {
        game.Open(board);
        game.Play("DRAW; STEP 1");
        // Gives a win window six seconds to turn up after the loss before its absence is checked.
        game->Run(6);
        EXPECT_FALSE(game->IsShown("WinWindow")) << board;
        EXPECT_EQ(ResultsManager::instance()->GetStarCountForLevel("m01level02"), 0);
    }
}

TEST(Runs, GoOnOverATeleportThatLeadsNowhere) {
    BoardGame game;
    game.Open(">txt");
    // With working teleports the first step would end on tile 3, past the cross. Without a
    // destination the hero stays on tile 1 and the second step reaches the cross at tile 2.
    for (Teleport* teleport : Scenes::FindAll<Teleport>()) teleport->teleportDestination = nullptr;
    EXPECT_EQ(game.Play("STEP 2").kind, Outcome::Won);
    EXPECT_TRUE(WasLogged("Teleport destination reference is null!"));
}

TEST(Runs, ABeaverIsSunkJustWhileItIsRidden) {
    BoardGame game;
    // The hero is made before the beaver in the first case, and after it in the second.
    for (const char* content : {"water, vorrin east, beaver red", "water, beaver red, vorrin east"}) {
        // Opened without LevelText because V needs a legend of its own, in which the order of the
        // contents decides who is made first.
        LevelRun::OpenText(game, Text::Format("board: Vx\nstars: 3 3\nsolution: END\nlegend: V = {0}", content));
        const Animator& beaver = game->Find("Beaver1").Get<Animator>();
        EXPECT_TRUE(beaver.GetBool("sunk")) << content;
        game.Play("STEP 1");
        EXPECT_FALSE(beaver.GetBool("sunk")) << content;
    }
}

TEST(Runs, APauseLetsTheOrderEndAndHoldsWhatFollows) {
    struct Moment {
        const char* board;
        const char* program;
        // How long the run goes on before the pause.
        float seconds;
        // The column where the hero rests five seconds after the pause was tapped.
        float heldAt;
        // Whether the hero is held between two moves made by the board, with one still to come,
        // and not between two orders.
        bool isHeldByBoard;
    };
    // A tile takes one second and a carry by a conveyor two. On ">ccx" the pause at 2 s falls into
    // the first carry, which lasts from 1 s to 3 s; it ends at tile 2, and the second carry waits.
    const Moment moments[] = {
        {">.x", "STEP 2", 0.5f, 1, false},
        {">ccx", "STEP 1", 2, 2, true},
        {">Tcx", "JUMP", 1.5f, 2, true},
        {">R~~x", "STEP 1; SWITCH_TO_RED_BEAVER; STEP 2; SWITCH_TO_VORRIN; STEP 1", 2.5f, 3, false},
    };
    BoardGame game;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.board);
        game.Open(moment.board);
        LevelRun::Start(Program(moment.program));
        game->Run(moment.seconds);
        game->Tap("PauseButton");
        // The speed can be changed during a pause. The scale reads 2 while nothing moves, so the
        // pause does not work by stopping the clock, and the new speed holds until the run ends.
        game->Tap("AccelerationButton");
        game->Run(5);
        EXPECT_EQ(Vorrin::Find()->Position().x, moment.heldAt);
        EXPECT_EQ(Vorrin::Find()->object.Get<OrderController>().isInteracting, moment.isHeldByBoard);
        EXPECT_EQ(Time::Scale(), 2);

        game->Tap("ResumeButton");
        EXPECT_EQ(LevelRun::Await(game).kind, Outcome::Won);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(Runs, TakeTheirTimes) {
    // The sums are one second per tile, turn, jump or bounce, two per carry by a conveyor, and 1.5
    // until the outcome. A blocked step takes no time of its own. Two taps make the speed 3, so
    // 1.5 becomes 0.5.
    const std::tuple<const char*, const char*, int, float> runs[] = {
        {">.x", "STEP 2; TURN_LEFT", 0, 3 + 1.5f},
        {">Tx", "JUMP", 0, 1 + 1 + 1.5f},
        {">ccx", "STEP 1", 0, 1 + 2 + 2 + 1.5f},
        {">Ox", "STEP 1", 0, 1.5f},
        {">Ox", "STEP 1", 2, 0.5f},
    };
    BoardGame game;
    // Short frames keep the rounding to whole frames well below the tolerance of 0.06 s, which is
    // twelve of them.
    game->frameSeconds = 0.005f;
    for (const auto& [board, program, speedUps, seconds] : runs) {
        game.Open(board);
        // Holds the first order back while the speed is being set, so that the taps do not use up
        // measured time.
        Commander::Find()->isPaused = true;
        LevelRun::Start(Program(program));
        game->Step();
        for (int i = 0; i < speedUps; ++i) game->Tap("AccelerationButton");
        Commander::Find()->isPaused = false;
        // Real time is measured, because game time runs faster with the speed and would hide its
        // effect.
        const double start = Time::RealNow();
        LevelRun::Await(game);
        EXPECT_NEAR(Time::RealNow() - start, seconds, 0.06) << board;
    }
}

TEST(Runs, CanBeLeftAtAnyMoment) {
    BoardGame game;
    game->frameSeconds = 0.1f;
    const auto program = Program(
        "ACTIVATE; STEP 1; PICK_UP; PLACE ON_THE_LEFT; JUMP; STEP 2; SWITCH_TO_RED_BEAVER; STEP 1; SWITCH_TO_VORRIN; "
        "STEP MINUS 1");
    constexpr const char* kBoard = "l.u......../>opT.tOtRI~";
    // Opens the board 54 times, each time over a run cut off 0.3 s later than the one before, from
    // 0 to 15.9 s.
    for (float moment = 0; moment < 16; moment += 0.3f) {
        game.Open(kBoard);
        // Nothing of the run that was cut off may be left: no program is loaded, and asking for an
        // order gives FINISH.
        ASSERT_FALSE(Translator::instance()->Program);
        ASSERT_EQ(Translator::instance()->NextOrder(), Orders::FINISH);
        LevelRun::Start(program);
        game->Run(moment);
    }
    // The last run is long enough to reach its end. The beaver has carried the hero from tile 8 to
    // 9, pushing the island on to 10, so "STEP MINUS 1" faces open water and the run is lost at
    // tile 9.
    EXPECT_TRUE(game->IsShown("LoseWindow"));
    EXPECT_EQ(Vorrin::Find()->Position(), Vector2(9, 0));
}

}  // namespace
