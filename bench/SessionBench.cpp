#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "Targets.h"
#include "engine/Gallery.h"
#include "monkey/Monkey.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/samples/SampleQuests.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "shell/ServiceContainer.h"

namespace {

constexpr double kMinute = 60;

/// What the game holds: its resident memory, once the allocator has handed back what it keeps spare.
double MegabytesHeld() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

struct PicturesHere : Gallery {
    std::string GalleryPath() override { return Engine::Current().dataFolder; }
};

/// An hour of a child's play at random: taps, drags, typing, keys and programs, on every screen that the monkey finds
/// its way to. The first ten minutes fill what the game keeps for good; after them nothing should grow.
void LongSession(benchmark::State& state, const std::string& edition) {
    const bool isVexo = edition == "vexo";
    RunningGame game({.edition = edition, .prepare = [&](Engine& engine) {
                          Shortcuts::LayBeforeCamera(Shortcuts::FirstProgramOf(edition));
                          engine.Install<Gallery>(std::make_shared<PicturesHere>());
                          if (isVexo) Shortcuts::LogInOffline();
                      }});
    Random random{7};
    if (isVexo) {
        auto& library = ServiceContainer::instance()->GetQuestRepository();
        library.Save(*QuestModel::MakeQuestWithEveryClass(), "Everything");
        library.Save(*QuestModel::MakeRandomQuest(random), "Anything");
    } else {
        game.AddPlayer("Ada", 2);
    }
    Monkey monkey(game, random.Next());
    for (auto _ : state) {
        monkey.Play(10 * kMinute);
        const double settled = MegabytesHeld();
        double most = settled;
        for (int minute = 10; minute < 60; minute += 5) {
            monkey.Play(5 * kMinute);
            most = std::max(most, MegabytesHeld());
        }
        state.counters["settledMb"] = settled;
        state.counters["grownMb"] = most - settled;
    }
}

BENCHMARK_CAPTURE(LongSession, pento, std::string("pento"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LongSession, vexo, std::string("vexo"))->Iterations(1)->Unit(benchmark::kSecond);

const Target kSteady("What an hour of play at random adds after its first ten minutes, in Pento and in Vexo",
                     Target::AtMost, 5, "MB", [](const Figures& figures) {
                         return std::max(figures.Counter("LongSession/pento", "grownMb"),
                                         figures.Counter("LongSession/vexo", "grownMb"));
                     });

}  // namespace
