#include <benchmark/benchmark.h>

#include <ctime>
#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>
#include <set>

#include "Targets.h"
#include "capture/markers/Detector.h"
#include "capture/markers/Sorters.h"
#include "markers/BoardGeometry.h"
#include "webcam/BoardScene.h"
#include "webcam/ProgramScene.h"
#include "webcam/Shot.h"

using namespace Orvani::Markers;

namespace {

constexpr int kScenesPerSize = 100;

/// Counts this thread's time only, so that a busy machine does not change the figures.
template <class Work>
double MillisecondsOf(Work work) {
    const auto now = [] {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

struct OneThread {
    OneThread() { cv::setNumThreads(0); }
    ~OneThread() { cv::setNumThreads(-1); }
};

/// How one detector did over the scenes.
struct Score {
    void Add(const Webcam::Program& program, const std::vector<int>& ids) {
        std::multiset<int> laid;
        for (const std::vector<int>& row : program) laid.insert(row.begin(), row.end());
        tiles += laid.size();
        for (int id : ids) ++(laid.extract(id) ? found : wrong);
    }

    double tiles = 0;
    double found = 0;
    double wrong = 0;
    double milliseconds = 0;
};

/// Our time is for the camera's RGBA frame and includes the sorting; OpenCV's detector is handed a grey picture.
void ReadPrograms(benchmark::State& state) {
    const OneThread oneThread;
    const int markerPixels = int(state.range(0));
    const auto dictionary = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_ARUCO_ORIGINAL);
    Detector detector(MarkerType::Aruco, DetectionMode::Negative);
    VectorSorter sorter;
    MarkersList markers;
    MarkersListsList rows;
    Score ours, theirs;
    int scenes = 0;
    int exact = 0;
    for (auto _ : state) {
        const Webcam::ProgramScene scene(markerPixels, 1000 * markerPixels + scenes++);
        const std::vector<std::uint8_t> frame = Webcam::BottomRowFirst(scene.picture);
        const double milliseconds = MillisecondsOf([&] {
            detector.Detect({frame, scene.picture.cols, scene.picture.rows}, LineOrder::BottomTop, markers);
            sorter.Sort(markers, rows);
        });
        state.SetIterationTime(milliseconds / 1000);
        ours.milliseconds += milliseconds;
        ours.Add(scene.program, markers.Ids());
        exact += rows.Ids() == scene.program;

        cv::Mat grey;
        cv::cvtColor(scene.picture, grey, cv::COLOR_RGBA2GRAY);
        std::vector<std::vector<cv::Point2f>> corners;
        std::vector<int> ids;
        theirs.milliseconds += MillisecondsOf([&] { cv::aruco::detectMarkers(grey, dictionary, corners, ids); });
        theirs.Add(scene.program, ids);
    }
    state.counters = {{"tiles", ours.tiles},         {"found", ours.found},
                      {"wrong", ours.wrong},         {"exact", 100.0 * exact / scenes},
                      {"opencvFound", theirs.found}, {"opencvMs", theirs.milliseconds / scenes}};
}
BENCHMARK(ReadPrograms)
    ->Arg(42)
    ->Arg(28)
    ->Arg(21)
    ->Iterations(kScenesPerSize)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

std::string Run(int markerPixels) {
    return "ReadPrograms/" + std::to_string(markerPixels);
}

Target FindsAsMany(int pixels) {
    return {"Tiles found at " + std::to_string(pixels) + " pixels, beyond OpenCV's default detector", Target::AtLeast,
            0, "tiles", [=](const Figures& figures) {
                return figures.Counter(Run(pixels), "found") - figures.Counter(Run(pixels), "opencvFound");
            }};
}

const Target kFindsAsMany[] = {FindsAsMany(42), FindsAsMany(28), FindsAsMany(21)};

const Target kNoWrongId("Wrong ids from 28 pixels up", Target::AtMost, 0, "ids", [](const Figures& figures) {
    return figures.Counter(Run(42), "wrong") + figures.Counter(Run(28), "wrong");
});

const Target kExact("Programs exactly right from one frame, from 28 pixels up", Target::AtLeast, 98, "%",
                    [](const Figures& figures) {
                        return std::min(figures.Counter(Run(42), "exact"), figures.Counter(Run(28), "exact"));
                    });

const Target kQuick("Reading a frame, against OpenCV's default detector", Target::AtMost, 20, "% of its time",
                    [](const Figures& figures) {
                        double worst = 0;
                        for (int pixels : {42, 28, 21}) {
                            const std::string run = Run(pixels);
                            worst = std::max(worst, figures.Milliseconds(run) / figures.Counter(run, "opencvMs"));
                        }
                        return 100 * worst;
                    });

/// A cell is right when it is rightly empty, or has the right token in the right turn.
int WrongCells(const Webcam::Tokens& laid, const Webcam::Tokens& read) {
    std::set<std::pair<int, int>> wrong;
    const auto noteMissing = [&](const Webcam::Tokens& tokens, const Webcam::Tokens& others) {
        for (const BasicToken& token : tokens) {
            if (std::ranges::count(others, token) == 0) wrong.emplace(token.Position.x, token.Position.y);
        }
    };
    noteMissing(laid, read);
    noteMissing(read, laid);
    return int(wrong.size());
}

void ScanBoards(benchmark::State& state) {
    const OneThread oneThread;
    BasicMapScanner scanner(64, 0.7f);
    Webcam::AddTokenImages(scanner);
    BasicTokensList current, board;
    MarkersList markers;
    Random random(1);
    double wrong = 0;
    double slowest = 0;
    for (auto _ : state) {
        const Webcam::Tokens laid = Webcam::RandomTokens(random);
        Webcam::BoardTable table(random);
        table.LayTokens(laid, 1, random);
        Webcam::Shot shot = Webcam::Shot::Rough({1280, 720}, random);
        shot.Fit(table.BoardArea());
        const std::vector<std::uint8_t> frame = Webcam::BottomRowFirst(shot.Photograph(table));

        scanner.Reset();
        const double milliseconds = MillisecondsOf([&] {
            scanner.Scan({frame, shot.frame.width, shot.frame.height}, LineOrder::BottomTop, current, markers, board);
        });
        state.SetIterationTime(milliseconds / 1000);
        slowest = std::max(slowest, milliseconds);
        wrong += WrongCells(laid, board.BasicTokens());
    }
    const double cells = double(state.iterations()) * BoardGeometry::kColumns * BoardGeometry::kRows;
    state.counters = {{"wrong", wrong}, {"right", 100 * (1 - wrong / cells)}, {"slowestMs", slowest}};
}
BENCHMARK(ScanBoards)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

const Target kCellsRight("Cells of a board right from one frame", Target::AtLeast, 99.5, "%",
                         [](const Figures& figures) { return figures.Counter("ScanBoards", "right"); });

const Target kScanQuick("The slowest scan of a board", Target::AtMost, 100, "ms",
                        [](const Figures& figures) { return figures.Counter("ScanBoards", "slowestMs"); });

}  // namespace
