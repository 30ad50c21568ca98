/*
 * Compares the painting of the game's window with a bare loop over the same board. Board builds
 * the scene and paints it once before any timing, so each run starts from a window that is up to
 * date. BarePainting turns the scene's draw list into plain image blits; the others time a full
 * repaint, a frame with one moved sprite and a frame without changes. The targets divide by the
 * bare time, except the last, which counts painted areas.
 */
#include <benchmark/benchmark.h>

#include <QPainter>

#include "BarePainting.h"
#include "Targets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderers.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Builder.h"
#include "platform/PictureCache.h"
#include "platform/QtGraphics.h"
#include "selftest/driver/GameDriver.h"

namespace {

/// 16 by 10 tiles of ground with a thing on each, before a backdrop.
struct Board {
    Board() {
        game.Show([&](Scene& scene) {
            ui::Builder canvas = ui::AddCanvas(scene);
            canvas.Get<ui::Canvas>().isBackdrop = true;
            canvas.Backdrop("worlds/meadow/backdrop");
            scene.Add("Camera").Add<Camera>().Frame({{-0.5f, -0.5f}, {15.5f, 10}}, {{}, Screen::Size()});
            const char* things[] = {"worlds/meadow/obstacle-a", "worlds/meadow/obstacle-b", "objects/snail",
                                    "objects/checkpoint"};
            for (int cell = 0; cell < 160; ++cell) {
                const Vector3 place(cell % 16, cell / 16, 0);
                // Adding the row number shifts the pattern by one on each row; with 16 cells a
                // row, the cell number alone would give stripes. Cells 0 and 16, one above the
                // other, get ground-b and ground-a.
                Put(scene, place, (cell + cell / 16) % 2 ? "worlds/meadow/ground-a" : "worlds/meadow/ground-b",
                    SortingLayer::Terrain);
                Put(scene, place, things[cell % 4], SortingLayer::Objects);
            }
            hero = Put(scene, {7, 5, 0}, "characters/vorrin-east", SortingLayer::Characters);
        });
        game.Window().Update();
    }

    static SceneObject& Put(Scene& scene, Vector3 place, Sprite sprite, SortingLayer layer) {
        SceneObject& object = scene.Add("Sprite");
        object.transform.localPosition = place;
        object.Add<SpriteRenderer>(sprite, Sorting{layer});
        return object;
    }

    size_t Frame() {
        game.Step();
        return game.Window().Update().size();
    }

    GameDriver game{{.screenSize = {1920, 1080}}};
    Ref<SceneObject> hero;
};

// The function's name becomes the run's name and must stay equal to kBarePainting, which targets
// in other files look up as well.
void BarePainting(benchmark::State& state) {
    // Not named again below, but it has to be alive for Screen::Draw to list its scene.
    Board board;
    PictureCache cache;
    std::vector<std::pair<QPoint, QImage>> blits;
    for (const DrawItem& item : Screen::Draw()) {
        const auto* picture = std::get_if<PictureShape>(&item.shape);
        if (!picture) continue;
        const Rect pixels = item.placement.Bounds({{}, item.size});
        // Corners are rounded to whole pixels and sizes are rounded up, so a picture 119.2 wide is
        // fetched at 120. Fetching here leaves the timed loop with nothing but the drawing.
        blits.emplace_back(QPoint(qRound(pixels.min.x), qRound(pixels.min.y)),
                           cache.Get(*picture, {qCeil(pixels.Width()), qCeil(pixels.Height())}));
    }
    QImage target(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        for (const auto& [corner, image] : blits) painter.drawImage(corner, image);
    }
}

void FullRepaint(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        // No game step comes before the update, so the time is that of painting alone.
        board.game.Window().Invalidate();
        board.game.Window().Update();
    }
}

void OneSpriteMoves(benchmark::State& state) {
    Board board;
    int frame = 0;
    for (auto _ : state) {
        // The hero moves a sixtieth of a tile a frame, from 5 to nearly 9, and jumps back to 5 at
        // frame 240.
        board.hero->transform.localPosition.x = 5 + float(++frame % 240) / 60;
        board.Frame();
    }
}

void NothingChanges(benchmark::State& state) {
    Board board;
    size_t areas = 0;
    for (auto _ : state) areas += board.Frame();
    // A sum and not a mean: one area painted in one frame is enough to miss the target.
    state.counters["areas"] = double(areas);
}

BENCHMARK(BarePainting)->Repetitions(5);
BENCHMARK(FullRepaint)->Repetitions(5);
BENCHMARK(OneSpriteMoves)->Repetitions(3);
BENCHMARK(NothingChanges);

const Target kFull("A full repaint of 320 sprites", Target::AtMost, 1.25, "times the bare loop",
                   [](const Figures& figures) {
                       return figures.Milliseconds("FullRepaint") / figures.Milliseconds(kBarePainting);
                   });
const Target kMove("A frame in which one sprite moves", Target::AtMost, 0.25, "times the bare loop",
                   [](const Figures& figures) {
                       return figures.Milliseconds("OneSpriteMoves") / figures.Milliseconds(kBarePainting);
                   });
const Target kStill("A frame in which nothing changes", Target::AtMost, 0, "areas painted",
                    [](const Figures& figures) { return figures.Counter("NothingChanges", "areas"); });

}  // namespace
