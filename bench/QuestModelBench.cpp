/*
 * Times the validation of one full quest and the loading of a whole quest library from disk. The
 * library is written once, before the loop, and each iteration reads it back through a new
 * repository object, so nothing held by an earlier one can shorten the work.
 */
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/samples/SampleQuests.h"

namespace {

using namespace QuestModel;

void ValidateFullQuest(benchmark::State& state) {
    const QuestPtr quest = MakeFullQuest();
    for (auto _ : state) {
        if (!quest->IsValid()) state.SkipWithError("The quest is not valid.");
    }
}
BENCHMARK(ValidateFullQuest);

void LoadQuestLibrary(benchmark::State& state) {
    const TempFolder folder;
    std::vector<QuestDTO> records;
    for (int i = 0; i < QuestRepository::kMaxQuests; ++i) {
        records.emplace_back(Text::Format("Quest {0}", i), DateTime::Now().ToTicks(),
                             QuestDTO(*MakeFullQuest(i)).GetQuestData());
    }
    XMLFileQuestRepository(folder.Path()).Initialize(records);

    for (auto _ : state) {
        XMLFileQuestRepository library(folder.Path());
        library.Initialize();
        // Comparing the counts keeps a load that drops quests from passing as a fast one.
        if (library.GetAll().size() != records.size()) state.SkipWithError("Quests were lost.");
    }
}
BENCHMARK(LoadQuestLibrary);

const Target kValidation("A full 14x10 quest is validated", Target::AtMost, 1, "ms",
                         [](const Figures& figures) { return figures.Milliseconds("ValidateFullQuest"); });
const Target kLibrary("A library of 100 full quests is loaded and decoded", Target::AtMost, 200, "ms",
                      [](const Figures& figures) { return figures.Milliseconds("LoadQuestLibrary"); });

}  // namespace
