/*
 * Owns the driver that a game runs in, and starts that game in a fixed order: driver, language,
 * edition, the `prepare` hook, then the wait for the main menu. `Restart` repeats this with the
 * same options. The remaining methods change the player or load levels in the running game.
 */
#include "playing/RunningGame.h"

#include "app/Game.h"
#include "base/Files.h"
#include "engine/text/Localization.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"

RunningGame::RunningGame(Options wanted) : options(std::move(wanted)) {
    // Written back into the options, so a restart finds the same folder. `temporary` is declared
    // before `driver` and therefore outlives it.
    if (options.dataFolder.empty()) options.dataFolder = temporary.Path();
    Start();
}

void RunningGame::Start() {
    driver.emplace(GameDriver::Options{options.screenSize, options.dataFolder});
    Localization::SetLanguage(options.language);
    StartGame(options.edition);
    if (options.prepare) options.prepare(driver->engine);
    driver->WaitForScene(LoadingSceneManager::MAIN_MENU_SCENE_NAME);
}

void RunningGame::Restart(const std::function<void()>& meanwhile) {
    // The old game must be gone before `meanwhile` touches its files. References into the old
    // driver are invalid from here on.
    driver.reset();
    if (meanwhile) meanwhile();
    Start();
}

std::string RunningGame::PathOf(std::string_view name) const {
    return Files::Join(options.dataFolder, name);
}

void RunningGame::AddPlayer(const std::string& name, int finishedModules) {
    Shortcuts::AddPlayer(name, finishedModules);
}

void RunningGame::AddTeacher() {
    AddPlayer("Teacher" + AccountsManager::secondPartOfPassword());
}

void RunningGame::ChoosePlayer(const std::string& name) {
    Shortcuts::ChoosePlayer(name);
}

void RunningGame::SkipTutorials() {
    ResultsManager& results = *ResultsManager::instance();
    for (auto& [key, value] : results.udata.userPrefs) {
        // Changes only keys that are already there; none is added.
        if (key.ends_with("Tutorial")) value = 0;
    }
    results.Save();
}

void RunningGame::FinishLoading() {
    driver->RunUntil([] { return !LoadingSceneManager::instance()->IsLoading(); }, "the end of the load");
    driver->Step(2);
}

void RunningGame::OpenLevel(const std::string& sceneName) {
    LoadingSceneManager::instance()->LoadMap(sceneName);
    FinishLoading();
}

void RunningGame::OpenLevelAfresh(const std::string& sceneName) {
    // A detour through another level makes the player leave this one. The first level needs a
    // different detour, as it cannot be its own.
    OpenLevel(sceneName == "m01level01" ? "m01level02" : "m01level01");
    OpenLevel(sceneName);
}
