/*
 * Returns to the world map when the film ends or is skipped, and sets the state of the button to
 * the outro once, when that button is created.
 */
#include "shell/story/OutroController.h"

#include "engine/ui/Controls.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"

void OutroController::BackToTheWorldMap() {
    LoadingSceneManager::instance()->LoadWorldMap();
}

void OutroController::OnCreate() {
    if (video) video->onEndReached.Add(this, &OutroController::EndReached);
}

void UnlockOutroButton::OnCreate() {
    const ResultsManager& results = *ResultsManager::instance();
    // The number of modules serves as the number of the last one.
    object.Get<ui::Button>().interactable = results.IsModuleFinished(int(results.LevelCountInModules.size()));
}
