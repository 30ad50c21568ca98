/*
 * Times the opening of the quest library and a scroll through its whole list, with the repository
 * filled to its limit. The quests are made and stored before the loop. After it, a thumbnail
 * without a sprite turns the run into an error.
 */
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "engine/ui/ScrollView.h"
#include "platform/QtGraphics.h"
#include "playing/VexoGame.h"
#include "quest/samples/SampleQuests.h"
#include "sharing/library/LibraryWindows.h"

namespace {

/// Thumbnails are drawn as they come into view, so this also pages to the end of the list.
void OpenLibrary(benchmark::State& state) {
    VexoGame game({.screenSize = {1920, 1080}});
    std::vector<QuestModel::QuestDTO> records;
    for (int i = 0; i < QuestModel::QuestRepository::kMaxQuests; ++i) {
        records.emplace_back("Quest " + std::to_string(i), 0,
                             QuestModel::QuestDTO(*QuestModel::MakeFullQuest(i)).GetQuestData());
    }
    GetQuestRepository().Initialize(records);

    for (auto _ : state) {
        game->Tap("LoadQuestButton");
        auto& list = game->Find("QuestLoadScreen/Quests").Get<ui::ScrollView>();
        // The extra 750 lets the last offset reach the end or pass it: with a largest offset of
        // 2000 the stops are 0, 750, 1500 and 2250. A list too short to scroll still gets one
        // pass.
        for (float offset = 0; offset < list.MaxOffset().y + 750; offset += 750) {
            list.SetOffset({0, offset});
            game->Step(2);
            game->Window().Update();
        }
    }
    const auto isBlank = [](const QuestThumbnail* item) { return !item->targetThumbnailImage->sprite; };
    if (std::ranges::any_of(Scenes::FindAll<QuestThumbnail>(), isBlank))
        state.SkipWithError("A thumbnail was not drawn.");
}

// One iteration leaves the library open and scrolled down, so each repetition starts a new game
// instead.
BENCHMARK(OpenLibrary)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

const Target kOpen("A library of 100 full quests opens, with all its thumbnails", Target::AtMost, 1500, "ms",
                   [](const Figures& figures) { return figures.Milliseconds("OpenLibrary"); });

}  // namespace
