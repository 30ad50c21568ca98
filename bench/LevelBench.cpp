/*
 * Times the opening of a level and a frame of it while a program runs, and counts the memory that
 * repeated loads leave behind. All three share Player, which starts a game with the tutorials out
 * of the way and opens the same level text. Opening includes a window update, so the first
 * painting is counted too.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "BarePainting.h"
#include "Targets.h"
#include "platform/QtGraphics.h"
#include "playing/LevelRun.h"

namespace {

/// 14 by 10 tiles, with everything that moves by itself.
constexpr const char* kBusyLevel = R"(
stars: 8 9
board:
  1 2 . H H H . ~ ~ . O . L 3
  . s . H H . . ~ = . . g . .
  O . c c c c . R ~ . t . . O
  . . . . l . . ~ ~ . . . f .
  > , , x , , , _ _ , x , , .
  . . p . u . . ~ I . r r r .
  4 . . . . T . ~ ~ . - - - .
  . d . + q . . Y = ~ . . t .
  . . b . . w . ~ ~ ~ . @ . .
  5 6 . . O . . . B ~ . . E 7
legend:
  R = water, beaver red
  Y = water, beaver yellow
  B = water, beaver blue
  c = conveyor a
  l = lever a
  t = teleport a
solution: BEGIN
)";

struct Player {
    Player() {
        game.AddPlayer();
        game.SkipTutorials();
        // With a fixed step each frame advances the game equally on any machine: 1440 frames are
        // 24 seconds of play.
        game->frameSeconds = 1.0f / 60;
    }

    void Open() {
        LevelRun::OpenText(game, kBusyLevel);
        game->Window().Update();
    }

    RunningGame game{RunningGame::Options{.screenSize = {1920, 1080}}};
};

/// In a fresh game each time, so that no picture has been rasterised yet.
void OpenLevel(benchmark::State& state) {
    Player player;
    for (auto _ : state) player.Open();
}

void RunningLevelFrame(benchmark::State& state) {
    Player player;
    player.Open();
    // The endless loop keeps the program from finishing while frames are timed.
    LevelRun::Start(LevelRun::Split("BEGIN; REPEAT FOREVER; STEP 9; JUMP; TURN_LEFT; TURN_LEFT; END_IF_REPEAT; END"));
    for (auto _ : state) {
        player.game->Step();
        player.game->Window().Update();
    }
}

void LevelLoads(benchmark::State& state) {
    // Bytes in use on the heap plus those in mapped blocks, which malloc takes for large requests;
    // freed blocks do not count.
    const auto kilobytesInUse = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; };
    Player player;
    // The first loads fill caches that stay, so they come before the first reading.
    for (int warmUp = 0; warmUp < 20; ++warmUp) player.Open();
    const double before = kilobytesInUse();
    for (auto _ : state) player.Open();
    state.counters["addedKb"] = kilobytesInUse() - before;
}

BENCHMARK(OpenLevel)->Iterations(1)->Repetitions(3);
BENCHMARK(RunningLevelFrame)->Iterations(1440)->Repetitions(3);
// The counter is a total over the run, so this number belongs to the target: 32 kB over 200 loads
// is 0.16 kB a load.
BENCHMARK(LevelLoads)->Iterations(200);

const Target kOpens("From the tap on a level to its first frame", Target::AtMost, 200, "ms",
                    [](const Figures& figures) { return figures.Milliseconds("OpenLevel"); });
const Target kRuns("A frame of a running level of 14 by 10", Target::AtMost, 1, "times the bare loop",
                   [](const Figures& figures) {
                       return figures.Milliseconds("RunningLevelFrame") / figures.Milliseconds(kBarePainting);
                   });
// Less than one scene object a load: the allocator's own caches vary by about that much.
const Target kKeepsNothing("Memory that 200 level loads add", Target::AtMost, 32, "kB",
                           [](const Figures& figures) { return figures.Counter("LevelLoads", "addedKb"); });

}  // namespace
