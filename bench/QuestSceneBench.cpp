/*
 * Times the building of a full quest's scene, again and again with one builder.
 */
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "playing/RunningGame.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "quest/samples/SampleQuests.h"

namespace {

using namespace QuestModel;

/// Each round also removes the scene before it.
void BuildQuestScene(benchmark::State& state) {
    RunningGame game("vexo");
    const QuestPtr quest = MakeFullQuest();
    auto& builder = QuestSceneBuilder::AddTo(Instantiate(nullptr, "Board"));
    builder.SetQuest(*quest, false);
    // An untimed first build, so that the first round has a scene to remove like the others.
    builder.BuildAll();
    for (auto _ : state) {
        builder.BuildAll();
        // The game's frame between two builds runs with the clock stopped, so only BuildAll is
        // timed.
        state.PauseTiming();
        game->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildQuestScene);

const Target kBuilding("The scene of a full 14x10 quest is built", Target::AtMost, 20, "ms",
                       [](const Figures& figures) { return figures.Milliseconds("BuildQuestScene"); });

}  // namespace
