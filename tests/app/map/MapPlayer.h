#pragma once

#include "playing/RunningGame.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/map/WorldButtons.h"

/// The game with empty levels, which a test wins by saying so.
struct MapPlayer : RunningGame {
    explicit MapPlayer(Options options = {}) : RunningGame(std::move(options)) {
        Scenes::Register("LevelUI", [](Scene&) {});
        const std::vector<int>& levelCounts = ResultsManager::instance()->LevelCountInModules;
        for (int module = 1; module <= int(levelCounts.size()); ++module) {
            for (int level = 1; level <= levelCounts[module - 1]; ++level) {
                Scenes::Register(Utils::GetSceneName(module, level), [](Scene&) {});
            }
        }
    }

    static int LevelCount(int module) { return ResultsManager::instance()->LevelCountInModules.at(module - 1); }

    /// Wins the first levels of a module with those stars.
    static void Win(int module, const std::vector<int>& stars) {
        for (int level = 1; level <= int(stars.size()); ++level) {
            ResultsManager::instance()->SaveNewLevelResult(
                {.levelName = Utils::GetSceneName(module, level), .starCount = stars[level - 1]});
        }
    }

    void OpenMap(LevelId comingFrom = {}) {
        WorldButtons::worldNumber() = comingFrom.module;
        WorldButtons::taskNumber() = comingFrom.level;
        LoadingSceneManager::instance()->LoadWorldMap();
        FinishLoading();
    }

    /// Taps a button that changes the screen, and returns the name of the new scene.
    std::string Leave(const std::string& button) {
        (*this)->Tap(button);
        FinishLoading();
        return Scenes::Active().name;
    }
};
