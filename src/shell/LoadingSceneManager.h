#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "shell/framework/Singleton.h"

namespace QuestModel {
class Quest;
}

/// Makes every change of screen, behind the loading screen. A load that is asked for during another takes its place.
/// When a scene cannot be built, the player is told and led back to the screen before it.
///
/// The new scenes' creation hooks run while "LoadingScreen" is still the active scene; by their first-frame hooks it
/// is gone.
class LoadingSceneManager : public Corvel::Singleton<LoadingSceneManager> {
public:
    static constexpr const char* STARTING_SCENE_NAME = "StartingScene";
    static constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";
    static constexpr const char* WORLD_MAP_SCENE_NAME = "WorldMap";
    static constexpr const char* LEVEL_UI_SCENE_NAME = "LevelUI";
    static constexpr const char* INTRO_SCENE_NAME = "Intro";
    static constexpr const char* OUTRO_SCENE_NAME = "Outro";
    static constexpr const char* LOADING_SCENE_NAME = "LoadingScreen";
    static constexpr const char* QUEST_SCENE_NAME = "QuestScene";
    static constexpr const char* QUEST_EDITOR_SCENE_NAME = "QuestEditor";

    void LoadMainMenu(float delay = 0) { Load({MAIN_MENU_SCENE_NAME}, delay); }
    void LoadWorldMap() { Load({WORLD_MAP_SCENE_NAME}); }
    void LoadIntro() { Load({INTRO_SCENE_NAME}); }
    void LoadOutro() { Load({OUTRO_SCENE_NAME}); }

    // These three do nothing while one of them is under way.

    /// Loads the level and "LevelUI". Once both are built, "LevelUI" becomes the active scene and then the level.
    void LoadMap(std::string scene);
    void LoadQuest(std::shared_ptr<QuestModel::Quest> quest);
    void LoadQuestEditor(std::shared_ptr<QuestModel::Quest> quest);

    /// Whether a load of any kind is under way.
    bool IsLoading() const { return currentLoad.has_value(); }

    /// What "QuestScene" plays and "QuestEditor" edits.
    static inline std::shared_ptr<QuestModel::Quest> currentQuest;
    /// Whether the quest in play was started from the editor.
    static inline bool questBackToEditor = false;

    /// Seconds of loading screen before the first main menu.
    float StartingDelay = 5;

private:
    using Loads = std::vector<std::shared_ptr<SceneLoad>>;

    void OnStart() override;
    void OnDestroy() override;

    bool TakeGuard() { return !std::exchange(isSceneLoading, true); }
    void Load(std::vector<std::string> sceneNames, float delay = 0);
    Routine LoadBehindLoadingScreen(std::vector<std::string> sceneNames, float delay);
    void Finish(const Loads& loads);
    void Retreat(const std::string& failedScene);

    bool isSceneLoading = false;
    /// Owns the listeners of the load under way, so that a load which was replaced is heard no more.
    std::optional<Tracked> currentLoad;
};
