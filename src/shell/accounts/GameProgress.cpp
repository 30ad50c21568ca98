/*
 * Keeps the best result of each level, grouped by module, with a running count of stars. Store is
 * the one place here that changes results, and it keeps the star count and the completed mark in
 * step with them. The other methods make missing modules, fill in levels and look results up.
 * Results can only be stored in a module that has a record, so AddMissingModules comes before
 * filling.
 */
#include "shell/accounts/GameProgress.h"

#include <algorithm>
#include <stdexcept>

#include "base/DateTime.h"
#include "base/Text.h"

namespace {

constexpr int kFirstLevelSceneIndex = 3;

LevelResult Unplayed(LevelId id, int sceneIndex, std::string solution, int stars) {
    return {.sceneIndex = sceneIndex,
            .levelName = Utils::GetSceneName(id.module, id.level),
            .date = DateTime::Now().ToRegionalText(),
            .solution = std::move(solution),
            .starCount = stars};
}

}  // namespace

const LevelResult* ModuleResult::Find(std::string_view levelName) const {
    const auto found = std::ranges::find(levelResults, levelName, &LevelResult::levelName);
    return found == levelResults.end() ? nullptr : &*found;
}

void ModuleResult::Store(const LevelResult& result) {
    if (const LevelResult* old = Find(result.levelName)) {
        // An equal result changes nothing, so the first play with that many stars stays on record.
        if (old->starCount >= result.starCount) return;
        // Read before the erase, which ends the life of the old result. With a total of 5,
        // replacing 2 stars by 3 gives 5 - 2 + 3 = 6.
        starCount -= old->starCount;
        levelResults.erase(levelResults.begin() + (old - levelResults.data()));
    }
    levelResults.push_back(result);
    starCount += result.starCount;
    // Compares with the level count in the record, and nothing here takes the mark back.
    if (std::ssize(levelResults) >= levelCount) moduleCompleted = true;
}

GameProgress GameProgress::Starting(const std::vector<int>& levelCounts, int finishedModules, int stars) {
    GameProgress progress;
    progress.AddMissingModules(levelCounts);
    int sceneIndex = kFirstLevelSceneIndex;
    for (ModuleResult& module : progress.moduleResults) {
        // Stopping here relies on the modules being sorted by number, as AddMissingModules leaves
        // them.
        if (module.moduleNumber > finishedModules) break;
        for (int level = 1; level <= module.levelCount; ++level) {
            // Scene indexes run on across modules: with level counts 2 and 3 and both modules
            // finished, they are 3 and 4, then 5, 6 and 7.
            module.Store(Unplayed({module.moduleNumber, level}, sceneIndex++, "solution", stars));
        }
    }
    return progress;
}

void GameProgress::AddMissingModules(const std::vector<int>& levelCounts) {
    for (int number = 1; const int levelCount : levelCounts) {
        // A module that has a record keeps it, including its old level count.
        if (!Find(number)) moduleResults.push_back({number, levelCount});
        ++number;
    }
    std::ranges::stable_sort(moduleResults, {}, &ModuleResult::moduleNumber);
}

void GameProgress::FillBefore(LevelId level, const std::vector<int>& levelCounts, int sceneIndex) {
    for (LevelId id{1, 1}; id.module <= std::ssize(levelCounts); id = {id.module + 1, 1}) {
        // Levels compare by module first. For level 3 of module 2 and counts 10 and 8, this fills
        // all 10 levels of module 1, then levels 1 and 2 of module 2, and nothing after.
        for (; id < level && id.level <= levelCounts[size_t(id.module - 1)]; ++id.level) {
            // Zero stars never beat a stored result, so levels already won are left alone.
            Module(id.module).Store(Unplayed(id, sceneIndex, "", 0));
        }
    }
}

const ModuleResult* GameProgress::Find(int moduleNumber) const {
    const auto found = std::ranges::find(moduleResults, moduleNumber, &ModuleResult::moduleNumber);
    return found == moduleResults.end() ? nullptr : &*found;
}

const LevelResult* GameProgress::Find(std::string_view levelName) const {
    const std::optional<LevelId> id = Utils::ParseSceneName(levelName);
    const ModuleResult* module = id ? Find(id->module) : nullptr;
    return module ? module->Find(levelName) : nullptr;
}

ModuleResult& GameProgress::Module(int moduleNumber) {
    const auto found = std::ranges::find(moduleResults, moduleNumber, &ModuleResult::moduleNumber);
    if (found == moduleResults.end()) throw std::out_of_range(Text::Format("There is no module {0}.", moduleNumber));
    return *found;
}
