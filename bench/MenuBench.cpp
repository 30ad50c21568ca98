#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QPainter>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Targets.h"
#include "base/TempFolder.h"
#include "platform/QtGraphics.h"
#include "platform/QtTypes.h"
#include "playing/RunningGame.h"

extern char** environ;

namespace {

/// The most that the process has held in memory so far, in MB, or 0 once it has gone. The kernel's own count of the
/// process, unlike the `ru_maxrss` of `wait4`: a child that `posix_spawn` starts takes over, at its exec, the peak of
/// the process that started it.
double PeakMegabytesOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// A second of the main menu at 1920x1080, as a window shows it: the game's frames, and the copy of what they
/// painted onto the screen. The characters of the menu bob, so a still menu is not free.
void StillMenuSecond(benchmark::State& state) {
    RunningGame game{RunningGame::Options{.screenSize = {1920, 1080}}};
    game->frameSeconds = 1.0f / 60;
    QImage screen(1920, 1080, QImage::Format_RGB32);
    const auto frame = [&] {
        game->Step();
        const std::vector<Rect> areas = game->Window().Update();
        QPainter painter(&screen);
        for (const Rect& area : areas) {
            const QRect pixels = ToQt(area).toAlignedRect();
            painter.drawImage(pixels.topLeft(), game->Window().Picture(), pixels);
        }
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) frame();
    for (auto _ : state) {
        for (int second = 0; second < 60; ++second) {
            frame();
            // A window sleeps until its next frame, and wakes to caches that have gone cold.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            state.ResumeTiming();
        }
    }
}

/// The largest that the game grows while the self-test walks it through every screen of Pento in every language at
/// 1920x1080. It runs as a program of its own, so that nothing else of this run counts.
void TourPeakMemory(benchmark::State& state) {
    const std::filesystem::path selftest =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lumaro-selftest";
    TempFolder data;
    std::string dataFolder = data.Path();
    std::vector<std::string> words = {selftest.string(), "screenshots", "--offscreen", "--size",
                                      "1920x1080",       "--data-dir",  dataFolder};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
            state.SkipWithError("lumaro-selftest does not start");
            return;
        }
        // The peak only ever grows, so the last look before the child ends misses at most its last moments.
        double peak = 0;
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            peak = std::max(peak, PeakMegabytesOf(child));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the tour of the screens failed");
            return;
        }
        state.counters["peakMb"] = peak;
    }
}

BENCHMARK(StillMenuSecond)->Iterations(5)->Repetitions(3);
BENCHMARK(TourPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

const Target kStillMenu("The share of a core that a still main menu takes at 1920x1080", Target::AtMost, 5, "%",
                        [](const Figures& figures) { return figures.Milliseconds("StillMenuSecond") / 10; });
const Target kSmall("The memory that the game takes at 1920x1080, through every screen", Target::AtMost, 300, "MB",
                    [](const Figures& figures) { return figures.Counter("TourPeakMemory", "peakMb"); });

}  // namespace
