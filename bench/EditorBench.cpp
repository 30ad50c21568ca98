/*
 * Times one edit of a nearly full quest: a click on the editor's grid places the chosen element,
 * and the loop takes it out again through the map. Every iteration therefore starts with the same
 * two free cells, {13, 7} and {13, 8}. The removal is part of the time.
 */
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "editor/view/VEXOEdytorView.h"
#include "playing/VexoGame.h"
#include "quest/samples/SampleQuests.h"
#include "shell/LoadingSceneManager.h"

namespace {

using namespace QuestModel;

/// The two free cells are among the last that a search reaches, and an element is chosen, so the board is coloured too.
void ChangeFullQuest(benchmark::State& state) {
    VexoGame game;
    LoadingSceneManager::instance()->LoadQuestEditor(MakeFullQuest());
    game.FinishLoading();
    game->Step(2);
    LumaroEditor::VEXOEdytorView& editor = *LumaroEditor::VEXOEdytorView::Instance();
    QuestMap& map = editor.GetQuest().GetQuestMap();
    for (Vector2Int cell : {Vector2Int(13, 7), {13, 8}}) map.RemoveObject(map.FindOneAtPosition(cell));
    // The two objects were taken out of the map directly, so the editor has to be told before the
    // loop begins.
    editor.HandlerLevelModified();
    game->Tap("Content/DropZoneA");

    const Vector2 point = Camera::Main()->WorldToScreen({13, 8});
    for (auto _ : state) {
        editor.GameGridMouseClick({.position = point, .pressPosition = point});
        const ObjectPtr placed = map.FindOneAtPosition({13, 8});
        if (!placed) return state.SkipWithError("Nothing was placed.");
        map.RemoveObject(placed);
    }
}

BENCHMARK(ChangeFullQuest)->Repetitions(3);

const Target kChange("One change to a nearly full quest in the editor", Target::AtMost, 16, "ms",
                     [](const Figures& figures) { return figures.Milliseconds("ChangeFullQuest"); });

}  // namespace
