/*
 * Changes scenes behind a loading screen. The public loaders take the guard, note the quest where
 * there is one, and pass scene names to Load, whose coroutine brings up the loading screen and
 * then the wanted scenes beside it. When the last of these is done, Finish either activates them
 * and removes the loading screen, or unloads them and lets Retreat choose somewhere else to go.
 * The quest and the way back to the editor outlast the change of scene, since Retreat needs them.
 */
#include "shell/LoadingSceneManager.h"

#include "engine/ui/Graphics.h"
#include "shell/Utils.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/Error.h"
#include "terms/LoadingScreen.h"

namespace {

/// How much of the bar the delay fills.
constexpr float kDelayShare = 0.8f;

void ShowWarning() {
    const Ref<SceneObject> arWarningText = Scenes::Find("Canvas/Panel/ARWarningText");
    if (!arWarningText) return;
    using namespace ScriptLocalization::LoadingScreen;
    arWarningText->Get<ui::Label>().SetText(
        [] { return ARWarning2() + " " + (IsEdition(Edition::PENTO) ? ARWarning1Pento() : ARWarning1()); });
}

void ShowProgress(float loadingProgress) {
    if (const Ref<SceneObject> progressBar = Scenes::Find("Canvas/Panel/ProgressBar")) {
        progressBar->Get<ui::Panel>().fillAmount = loadingProgress;
    }
}

}  // namespace

void LoadingSceneManager::OnStart() {
    Singleton::OnStart();
    if (Scenes::Active().name == STARTING_SCENE_NAME) LoadMainMenu(StartingDelay);
}

void LoadingSceneManager::OnDestroy() {
    // A second instance that is destroyed must not wipe the quest that the registered one is
    // using.
    if (instance() == this) {
        currentQuest = nullptr;
        questBackToEditor = false;
    }
    Singleton::OnDestroy();
}

void LoadingSceneManager::LoadMap(std::string scene) {
    if (TakeGuard()) Load({std::move(scene), LEVEL_UI_SCENE_NAME});
}

void LoadingSceneManager::LoadQuest(std::shared_ptr<QuestModel::Quest> quest) {
    // Started from any other scene, the flag keeps its value, so a quest that is loaded again
    // still remembers whether it came from the editor.
    if (Scenes::Active().name == MAIN_MENU_SCENE_NAME) questBackToEditor = false;
    if (Scenes::Active().name == QUEST_EDITOR_SCENE_NAME) questBackToEditor = true;
    if (!TakeGuard()) return;
    // Stored after the guard is taken, so that a refused call leaves the quest of the running load
    // in place.
    currentQuest = std::move(quest);
    Load({QUEST_SCENE_NAME});
}

void LoadingSceneManager::LoadQuestEditor(std::shared_ptr<QuestModel::Quest> quest) {
    if (!TakeGuard()) return;
    currentQuest = std::move(quest);
    Load({QUEST_EDITOR_SCENE_NAME});
}

void LoadingSceneManager::Load(std::vector<std::string> sceneNames, float delay) {
    StopAllRoutines();
    // Stays set until Finish clears it, which is how the coroutine knows when to end.
    currentLoad.emplace();
    StartRoutine(LoadBehindLoadingScreen(std::move(sceneNames), delay));
}

Routine LoadingSceneManager::LoadBehindLoadingScreen(std::vector<std::string> sceneNames, float delay) {
    const std::shared_ptr<SceneLoad> loadingScreen = Scenes::Load(LOADING_SCENE_NAME);
    loadingScreen->onDone.Add(*currentLoad, ShowWarning);
    while (!loadingScreen->isDone) co_yield NextFrame();
    // During the delay the bar climbs from 0 to 0.8, before the wanted scenes are even requested.
    if (delay > 0) co_yield Tween(delay, [](float t) { ShowProgress(t * kDelayShare); });

    Loads loads;
    for (const std::string& name : sceneNames) loads.push_back(Scenes::LoadBeside(name));
    // Scenes that are asked for in one frame are done in one frame.
    loads.back()->onDone.Add(*currentLoad, [this, &loads] { Finish(loads); });
    // The listener holds a reference to the local list, so the coroutine has to stay alive until
    // Finish has run.
    while (currentLoad) {
        // After a delay the bar rests at 0.8 until the real progress passes it, and so does not
        // jump back.
        ShowProgress(std::max(delay > 0 ? kDelayShare : 0, loads.back()->progress));
        co_yield NextFrame();
    }
}

void LoadingSceneManager::Finish(const Loads& loads) {
    // Both are cleared before Retreat, which may start another load. Clearing them afterwards
    // would wipe out the state of that new load.
    currentLoad.reset();
    isSceneLoading = false;
    // One failed scene fails the whole set, so its partners are unloaded too. Retreat judges by
    // the first name, which is the main scene: for a map, the map and not its level interface.
    if (std::ranges::any_of(loads, [](const auto& load) { return !load->error.empty(); })) {
        for (const auto& load : loads) Scenes::Unload(load->name);
        return Retreat(loads.front()->name);
    }
    // Goes backwards so that the first scene in the list is activated last and remains the active
    // one.
    for (auto load = loads.rbegin(); load != loads.rend(); ++load) Scenes::SetActive(*Scenes::Get((*load)->name));
    Scenes::Unload(LOADING_SCENE_NAME);
}

void LoadingSceneManager::Retreat(const std::string& failedScene) {
    MessageBox& box = ShowErrorBox(ScriptTerms::Error::CannotOpenScreen);
    if (BackgroundAudio::instance()) BackgroundAudio::instance()->DisableAmbience();

    // Without a main menu there is nothing to fall back on, so no further load starts and OK quits
    // with exit code 1.
    if (failedScene == MAIN_MENU_SCENE_NAME) {
        box.onOK.Add(*this, [] { ApplicationUtils::Quit(1); });
    } else if (failedScene == QUEST_SCENE_NAME && questBackToEditor) {
        LoadQuestEditor(currentQuest);
    } else if (Utils::ParseSceneName(failedScene) || failedScene == INTRO_SCENE_NAME ||
               failedScene == OUTRO_SCENE_NAME) {
        LoadWorldMap();
    } else {
        LoadMainMenu();
    }
}
