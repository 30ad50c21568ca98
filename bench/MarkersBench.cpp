/*
 * Measures how well and how fast marker programs and boards of tokens are read from rendered
 * webcam pictures. ReadPrograms gives the same scenes to the detector under test and to OpenCV's,
 * tallies both in a Score and publishes counters, from which the program targets take the worst
 * run through Worst. ScanBoards scans one frame of each board, with WrongCells as the judge.
 * Scenes come from fixed seeds, and the measured CPU time is passed on as manual time, so
 * rendering and scoring are left out.
 */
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
#include "webcam/Sheets.h"
#include "webcam/Shot.h"

using namespace Orvani::Markers;

namespace {

constexpr int kScenesPerBand = 40;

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

// MillisecondsOf sees only the calling thread, so work that OpenCV gave to other threads would go
// uncounted; 0 makes it run everything in the caller. The destructor's -1 brings back OpenCV's
// default for the benchmarks that follow.
struct OneThread {
    OneThread() { cv::setNumThreads(0); }
    ~OneThread() { cv::setNumThreads(-1); }
};

/// How one detector did over the scenes.
struct Score {
    // Each laid tile can be matched once, since extract takes it out of the multiset. With 5, 5
    // and 9 laid and 5, 5, 5 and 2 read, two are found and two are wrong. Only ids count here, not
    // places.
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

/// Marker widths in the middle of the picture, from the smallest that a webcam reads to half the picture's height.
struct Band {
    const char* name;
    float least;
    std::array<float, 3> widths;  ///< mostly not a whole number of pixels a cell
};
const Band kBands[] = {{"20", 20, {20, 23, 26}},
                       {"28", 28, {28, 33, 38.5f}},
                       {"42", 42, {43, 53, 64.5f}},
                       {"70", 70, {73, 97, 131}},
                       {"150", 150, {156, 214, 295}}};

/// Sharp pictures are sharpened or not; blurred ones are from half a pixel to a pixel and a half out of focus.
Webcam::Sharpness SharpnessOf(bool blurred, int scene) {
    // The table must hold two sharp settings first and three blurred ones after them: blurred
    // scene 4 takes entry 3, sharp scene 4 takes entry 0.
    const auto& all = Webcam::kSharpnesses;
    return blurred ? all[2 + scene % 3] : all[scene % 2];
}

std::string Run(int band, bool blurred) {
    // Has to match the name that the benchmark library builds from the arguments, the band's index
    // before the blur: band 2, blurred, is ReadPrograms/2/1.
    return "ReadPrograms/" + std::to_string(band) + "/" + std::to_string(int(blurred));
}

/// Our time is for the camera's RGBA frame and includes the sorting; OpenCV's detector is handed a grey picture.
void ReadPrograms(benchmark::State& state) {
    const OneThread oneThread;
    const Band& band = kBands[state.range(0)];
    const bool blurred = state.range(1);
    const auto dictionary = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_ARUCO_ORIGINAL);
    Detector detector(MarkerType::Aruco, DetectionMode::Negative);
    VectorSorter sorter;
    MarkersList markers;
    MarkersListsList rows;
    Score ours, theirs;
    int scenes = 0;
    int exact = 0;
    for (auto _ : state) {
        const float width = band.widths[scenes % band.widths.size()];
        // Band 2, blurred, scene 7 gets seed 201007. The parts do not overlap while a run has
        // fewer than 1000 scenes, so no two runs share a seed and each run repeats its own scenes
        // every time.
        const std::uint64_t seed = 100000 * state.range(0) + 1000 * blurred + scenes;
        // The last argument also moves the scene count on, so the width and the seed have to be
        // worked out above this line.
        const Webcam::ProgramScene scene(width, seed, SharpnessOf(blurred, scenes++));
        // The row order has to agree with LineOrder::BottomTop below; OpenCV is given the picture
        // as it was rendered.
        const std::vector<std::uint8_t> frame = Webcam::BottomRowFirst(scene.picture);
        const double milliseconds = MillisecondsOf([&] {
            detector.Detect({frame, scene.picture.cols, scene.picture.rows}, LineOrder::BottomTop, markers);
            sorter.Sort(markers, rows);
        });
        state.SetIterationTime(milliseconds / 1000);
        ours.milliseconds += milliseconds;
        ours.Add(scene.program, markers.Ids());
        // A scene is exact only when every id is there, in its row and in order; one slip spoils
        // the whole scene.
        exact += rows.Ids() == scene.program;

        cv::Mat grey;
        cv::cvtColor(scene.picture, grey, cv::COLOR_RGBA2GRAY);
        std::vector<std::vector<cv::Point2f>> corners;
        std::vector<int> ids;
        theirs.milliseconds += MillisecondsOf([&] { cv::aruco::detectMarkers(grey, dictionary, corners, ids); });
        theirs.Add(scene.program, ids);
    }
    state.SetLabel(std::string("markers from ") + band.name + " px, " + (blurred ? "blurred" : "sharp"));
    state.counters = {{"tiles", ours.tiles},         {"found", ours.found},
                      {"wrong", ours.wrong},         {"exact", 100.0 * exact / scenes},
                      {"opencvFound", theirs.found}, {"opencvMs", theirs.milliseconds / scenes}};
}
BENCHMARK(ReadPrograms)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Iterations(kScenesPerBand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The worst of every band and sharpness, or of those from 28 pixels up.
template <class Measure>
double Worst(bool from28, bool sharpOnly, Measure measure, bool highest) {
    // The start value loses to any real measure, so the first run replaces it. With highest, the
    // largest value is the worst, as for errors and times; without it the smallest is, as for
    // hits.
    double worst = highest ? -1e9 : 1e9;
    for (int band = 0; band < int(std::size(kBands)); ++band) {
        if (from28 && kBands[band].least < 28) continue;
        for (const bool blurred : {false, true}) {
            if (sharpOnly && blurred) continue;
            const double value = measure(Run(band, blurred));
            worst = highest ? std::max(worst, value) : std::min(worst, value);
        }
    }
    return worst;
}

const Target kFindsAsMany("Tiles found in every band of widths, sharp and blurred, beyond OpenCV's default detector",
                          Target::AtLeast, 0, "tiles", [](const Figures& figures) {
                              // A lead in one run cannot hide a loss in another: differences of 3
                              // and -1 give -1, and the target is missed.
                              return Worst(
                                  false, false,
                                  [&](const std::string& run) {
                                      return figures.Counter(run, "found") - figures.Counter(run, "opencvFound");
                                  },
                                  false);
                          });

const Target kNoWrongId("Wrong ids from 28 pixels up", Target::AtMost, 0, "ids", [](const Figures& figures) {
    return Worst(
        true, false, [&](const std::string& run) { return figures.Counter(run, "wrong"); }, true);
});

// The percentage is out of 40 scenes, so 39 right make 97.5 and miss the target: every sharp run
// from 28 pixels up has to be perfect.
const Target kExact("Programs exactly right from one frame, from 28 pixels up, when sharp", Target::AtLeast, 98, "%",
                    [](const Figures& figures) {
                        return Worst(
                            true, true, [&](const std::string& run) { return figures.Counter(run, "exact"); }, false);
                    });

const Target kQuick("Reading a frame, against OpenCV's default detector", Target::AtMost, 20, "% of its time",
                    [](const Figures& figures) {
                        // The ratio is taken within each run and the slowest run decides: 0.15 and
                        // 0.18 give 18.
                        return 100 * Worst(
                                         false, false,
                                         [&](const std::string& run) {
                                             return figures.Milliseconds(run) / figures.Counter(run, "opencvMs");
                                         },
                                         true);
                    });

/// A cell is right when it is rightly empty, or has the right token in the right turn.
int WrongCells(const Webcam::Tokens& laid, const Webcam::Tokens& read) {
    // Holds positions, so a cell with the wrong token is noted by both passes but counted once.
    // The first pass finds tokens that were missed, the second those that were read but never
    // laid.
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
    // One generator feeds the tokens, the table and the shot in turn, so an added draw or a
    // changed order alters every board from there on.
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

        // Each board is to be read from its one frame alone, so what the scanner holds from the
        // board before is dropped first, outside the timed part.
        scanner.Reset();
        const double milliseconds = MillisecondsOf([&] {
            scanner.Scan({frame, shot.frame.width, shot.frame.height}, LineOrder::BottomTop, current, markers, board);
        });
        state.SetIterationTime(milliseconds / 1000);
        slowest = std::max(slowest, milliseconds);
        wrong += WrongCells(laid, board.BasicTokens());
    }
    // Empty cells count as well; one wrong cell in 200 gives 99.5.
    const double cells = double(state.iterations()) * BoardGeometry::kColumns * BoardGeometry::kRows;
    state.counters = {{"wrong", wrong}, {"right", 100 * (1 - wrong / cells)}, {"slowestMs", slowest}};
}
BENCHMARK(ScanBoards)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

const Target kCellsRight("Cells of a board right from one frame", Target::AtLeast, 99.5, "%",
                         [](const Figures& figures) { return figures.Counter("ScanBoards", "right"); });

const Target kScanQuick("The slowest scan of a board", Target::AtMost, 100, "ms",
                        [](const Figures& figures) { return figures.Counter("ScanBoards", "slowestMs"); });

}  // namespace
