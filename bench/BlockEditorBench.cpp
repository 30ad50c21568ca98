/*
 * Times the block editor while a stack is dragged, with one mouse move and one window update an
 * iteration. Five copies of a program are rebuilt as blocks on the table, and the first root is
 * pressed once before the loop and stays held. The target divides by the time of the bare loop, so
 * it needs the figures of both benchmarks.
 */
#include <benchmark/benchmark.h>

#include "BarePainting.h"
#include "Targets.h"
#include "capture/blocks/BlockEditorController.h"
#include "capture/blocks/DragController.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/program/Translator.h"
#include "platform/QtGraphics.h"
#include "playing/BlockTable.h"
#include "playing/RunningGame.h"

namespace {

/// Five stacks of twelve blocks, all in view; one of them is carried to and fro over the others.
void DragStack(benchmark::State& state) {
    RunningGame game(RunningGame::Options{.screenSize = {1920, 1080}});
    game.AddPlayer();
    game.SkipTutorials();
    game.OpenLevel("m01level01");
    BlockTable table(*game);

    const MarkerProgram stack = ProgramFromNames(
        *Translator::instance()->blocksManager,
        {"BEGIN", "STEP 2", "REPEAT 3", "JUMP", "STEP 1", "END_IF_REPEAT", "TURN_LEFT", "PICK_UP", "END"});
    MarkerProgram rows;
    for (int i = 0; i < 5; ++i) rows.insert(rows.end(), stack.begin(), stack.end());
    BlockEditorController::instance()->ReconstructCodeBlocks(rows);
    DragController::instance()->CastingCamera->transform.SetPosition(Vector2(9, 3));
    for (int notch = 0; notch < 4; ++notch) game->Wheel({900, 500}, {0, -1});
    game->Run(2);

    const Vector2 grip = table.ToScreen(DragController::instance()->Roots.front()->transform.Position());
    game->Press(grip);
    int frame = 0;
    for (auto _ : state) {
        // The offset is 26 pixels at frame 1, 620 at frame 100 and 20 again at frame 200, so the
        // pointer moves every frame and each update has something to show.
        game->MoveTo(grip + Vector2(20 + PingPong(float(++frame) * 6, 600), 0));
        game->Window().Update();
    }
    // Had the press missed, the loop would have timed a table at rest.
    if (!DragController::instance()->IsDragging()) state.SkipWithError("Nothing was picked up.");
}

BENCHMARK(DragStack)->Repetitions(3);

const Target kDrag("Dragging a stack on a table of 60 blocks", Target::AtMost, 1, "times the bare loop",
                   [](const Figures& figures) {
                       return figures.Milliseconds("DragStack") / figures.Milliseconds(kBarePainting);
                   });

}  // namespace
