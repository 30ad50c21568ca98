#pragma once

#include <optional>

#include "selftest/driver/GameDriver.h"

/// The whole game in one edition, started as a player starts it and left at its main menu. `game->Tap(...)` reaches the
/// driver.
class RunningGame {
public:
    struct Options {
        std::string edition = "pento";
        Vector2Int screenSize{1024, 768};
        /// Empty for the one that is stored, which at first is English.
        std::string language;
        /// Empty for a temporary one.
        std::string dataFolder;
        /// Runs at each start, before the first frame: the place to install devices and to replace scenes.
        std::function<void(Engine&)> prepare;
    };

    explicit RunningGame(const std::string& edition = "pento") : RunningGame(Options{.edition = edition}) {}
    explicit RunningGame(Options options);

    GameDriver* operator->() { return &*driver; }
    GameDriver& operator*() { return *driver; }

    /// Ends the game, runs `meanwhile`, and starts it again on the same data folder.
    void Restart(const std::function<void()>& meanwhile = {});
    /// A file of the data folder.
    std::string PathOf(std::string_view name) const;

    // Short cuts past the menus. None of them changes the scene.

    /// Makes a player who has seen the intro and has finished that many modules, and makes that player the current one.
    void AddPlayer(const std::string& name = "Ada", int finishedModules = 0);
    /// The same for the teacher, whose account is called "Teacher" and has every module finished.
    void AddTeacher();
    void ChoosePlayer(const std::string& name);
    /// The current player asks to see no tutorial again.
    void SkipTutorials();

    /// Runs until the scene loader has done all that it was asked for.
    void FinishLoading();
    /// Loads a level, such as "m01level02", as the world map does.
    void OpenLevel(const std::string& sceneName);
    /// The same without the blocks of a last try, which wait only while the player stays at the level.
    void OpenLevelAfresh(const std::string& sceneName);

private:
    void Start();

    TempFolder temporary;
    Options options;
    std::optional<GameDriver> driver;
};
