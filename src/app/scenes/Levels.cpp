/*
 * Registers a scene for each level of each module, counting both from 1; a level's definition is
 * loaded when its scene is built, by edition and scene name.
 */
#include "app/scenes/Scenes.h"
#include "level/file/Level.h"
#include "shell/Utils.h"
#include "shell/config/GameConfig.h"

void RegisterLevels(const GameConfig& config) {
    for (int module = 0; const GameConfig::ModConfig& levels : config.ModulesConfiguration) {
        ++module;
        for (int level = 1; level <= std::ssize(levels.module); ++level) {
            Scenes::Register(Utils::GetSceneName(module, level), [edition = config.name](Scene& scene) {
                BuildLevel(scene, LevelDefinition::Load(edition, scene.name));
            });
        }
    }
}
