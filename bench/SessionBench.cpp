#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Targets.h"
#include "engine/Gallery.h"
#include "monkey/Monkey.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/samples/SampleQuests.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "shell/ServiceContainer.h"

namespace {

constexpr double kMinute = 60;

/// What the game holds on its heap. Not its resident memory, which keeps what the allocator was left with by the
/// benchmarks that ran before in the same process.
double MegabytesHeld() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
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
    // One game for the whole hour, as a child would play it: the question whether to leave is answered No.
    monkey.beforeEachDeed = [&] {
        for (const char* no : {"ExitGameConfirmPopup/MiddlePanel/NoButton",
                               "ExitGameScreen/MessageBoxLayer/MessageBox/Buttons/NoButton"}) {
            if (game->IsShown(no)) game->Tap(no);
        }
    };
    // What the game holds rises and falls with the screen that it shows, so each end of the hour is the mean of a
    // look a minute: the ten minutes after the first ten, and the last ten.
    const auto meanOver = [&](int minutes) {
        double sum = 0;
        for (int minute = 0; minute < minutes; ++minute) {
            monkey.Play(kMinute);
            sum += MegabytesHeld();
        }
        return sum / minutes;
    };
    for (auto _ : state) {
        monkey.Play(10 * kMinute);
        const double settled = meanOver(10);
        monkey.Play(30 * kMinute);
        state.counters["settledMb"] = settled;
        state.counters["grownMb"] = meanOver(10) - settled;
        if (monkey.restarts > 0) state.SkipWithError("The game was started again, and its memory with it");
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
