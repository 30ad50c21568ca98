/*
 * Gives buttons plain methods to call, which pass the request on to the loading manager or the
 * commander. Both ways out, Exit and LoadMainMenu, also switch off the ambience.
 */
#include "level/screen/MainMenuButtons.h"

#include "level/orders/Commander.h"
#include "level/screen/OpenLevel.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"

void MainMenuButtons::Exit() {
    ResultsManager& results = *ResultsManager::instance();
    const std::string& ownAccount = AccountsManager::instance()->currentAccountName;
    // In teacher mode another account's results may be open. The user's own are restored before
    // the map is asked for.
    if (results.TeacherMode && results.currentAccountName != ownAccount) results.switchAccount(ownAccount);
    OpenLevel::ReturnToMap();
    BackgroundAudio::instance()->DisableAmbience();
}

void MainMenuButtons::LoadMainMenu() {
    LoadingSceneManager::instance()->LoadMainMenu(0);
    BackgroundAudio::instance()->DisableAmbience();
}

// Sets only a flag, and needs a commander in the scene.
void MainMenuButtons::PauseProgram() {
    Commander::Find()->isPaused = true;
}

void MainMenuButtons::ResumeProgram() {
    Commander::Find()->isPaused = false;
}

void MainMenuButtons::showIntro() {
    LoadingSceneManager::instance()->LoadIntro();
}

void MainMenuButtons::ShowOutro() {
    LoadingSceneManager::instance()->LoadOutro();
}
