/*
 * Starts a level's components in a fixed order, once, on the first scene change that leads away
 * from the loading scene.
 */
#include "level/screen/UILoader.h"

#include "level/orders/Commander.h"
#include "level/orders/OrderController.h"
#include "level/rules/WinConditions.h"
#include "level/screen/ImageChoosen.h"
#include "level/screen/TaskInfoManager.h"
#include "level/tutorials/Tutorial.h"
#include "shell/LoadingSceneManager.h"

void UILoader::OnCreate() {
    Scenes::ActiveChanged().Add(this, &UILoader::InitalizeUI);
}

void UILoader::InitalizeUI(const std::string& previousScene, const std::string&) {
    // Other changes are ignored and leave the listener in place for the right one.
    if (previousScene != LoadingSceneManager::LOADING_SCENE_NAME) return;
    // Stops listening first, so a later change cannot initialise the same level twice.
    Scenes::ActiveChanged().Remove(*this);

    // The results are used unchecked: these objects must exist by now.
    Scenes::Find<TutorialManager>()->SetTutorialAndMiniTutorial();
    Scenes::Find<WinConditions>()->Init();
    Scenes::Find<TaskInfoManager>()->Init();
    Scenes::Find<ImageChoosen>()->Init();
    Scenes::Find<Tutorial>()->Init();
    for (OrderController* character : Scenes::FindAll<OrderController>()) character->Init();
    Commander::Find()->Init();
}
