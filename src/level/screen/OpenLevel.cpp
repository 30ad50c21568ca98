/*
 * Identifies the open level by parsing its scene's name, and hands module and level to the world
 * map.
 */
#include "level/screen/OpenLevel.h"

#include "level/file/Level.h"
#include "shell/LoadingSceneManager.h"
#include "shell/map/WorldButtons.h"

namespace OpenLevel {

std::string SceneName() {
    const Ref<Level> level = Level::Current();
    return level ? level->object.GetScene().name : Scenes::Active().name;
}

std::optional<LevelId> Id() {
    return Utils::ParseSceneName(SceneName());
}

void ReturnToMap() {
    // Where the name is not a level's, a default LevelId still lets the map open.
    const LevelId id = Id().value_or(LevelId());
    WorldButtons::worldNumber() = id.module;
    WorldButtons::taskNumber() = id.level;
    LoadingSceneManager::instance()->LoadWorldMap();
}

}  // namespace OpenLevel
