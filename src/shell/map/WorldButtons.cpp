/*
 * Keeps the last level in shared state, so that it outlasts the map's scene, and reopens that
 * module's level window when the map is created again.
 */
#include "shell/map/WorldButtons.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "shell/LoadingSceneManager.h"
#include "shell/config/GameConfig.h"

namespace {

struct LastLevel {
    int worldNumber = 0;
    int taskNumber = 0;
};

}  // namespace

int& WorldButtons::worldNumber() {
    return Shared<LastLevel>().worldNumber;
}

int& WorldButtons::taskNumber() {
    return Shared<LastLevel>().taskNumber;
}

void WorldButtons::ForgetLastLevel() {
    Shared<LastLevel>() = {};
}

void WorldButtons::loadMainMenu() {
    // Forgetting first means that the next map opens without a level window.
    ForgetLastLevel();
    LoadingSceneManager::instance()->LoadMainMenu(0);
}

void WorldButtons::OnCreate() {
    if (!worldsContainer) {
        if (!IsEdition(Edition::TWISTEL)) Log::Warning("WorldsContainer is null!");
        return;
    }
    // Worlds count from 1 and children from 0, so 0 must leave here before the subtraction.
    if (worldNumber() == 0) return;
    const Ref<SceneObject> world = worldsContainer->Child(worldNumber() - 1);
    if (!world) return Log::Warning("World is null");
    const Ref<SceneObject> window = world->Child(world->ChildCount() - 1);
    if (!window) return Log::Warning("Window is null");
    window->SetActive(true);
}
