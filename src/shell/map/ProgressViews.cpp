/*
 * Turns the player's results into the map's progress displays. The star counter is worked out
 * again whenever it is enabled, while the ship and the pointing hand are settled once, at
 * creation.
 */
#include "shell/map/ProgressViews.h"

#include "base/Log.h"
#include "base/Text.h"
#include "shell/accounts/ResultsManager.h"

void StarsCounterPanelController::OnEnable() {
    const ResultsManager& results = *ResultsManager::instance();
    int collected = 0;
    for (const ModuleResult& module : results.udata.gameProgress.moduleResults) {
        for (const LevelResult& level : module.levelResults) collected += level.starCount;
    }
    int possible = 0;
    // The total covers all levels of every module, played or not.
    for (const int levelCount : results.LevelCountInModules) possible += ModuleResult::kStarsPerLevel * levelCount;
    nv->setText(Text::Format("{0}/{1}", collected, possible));
}

void SpaceshipController::OnCreate() {
    const Ref<ResultsManager>& results = ResultsManager::instance();
    if (!results) return Log::Warning("Spaceship controller cannot find resultsmanager!");
    int lastFinished = 0;
    for (int module = 1; module <= int(items.size()); ++module) {
        const bool isFinished = results->IsModuleFinished(module);
        items[module - 1]->SetActive(isFinished);
        // This keeps the highest finished number, not a count: with modules 1 and 3 finished it
        // ends at 3.
        if (isFinished) lastFinished = module;
    }
    if (nv) nv->setText(Text::Format("{0}/{1}", lastFinished, results->LevelCountInModules.size()));
}

void ShowMovingHand::OnCreate() {
    const ResultsManager& results = *ResultsManager::instance();
    // An open second level of module 1 is enough to hide the hand; the module need not be
    // finished.
    if (results.IsModuleFinished(1) || results.IsLevelActive(Utils::GetSceneName(1, 2))) object.SetActive(false);
}
