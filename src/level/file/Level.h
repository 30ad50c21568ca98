#pragma once

#include "engine/scene/Scene.h"
#include "level/file/LevelDefinition.h"

class Camera;

/// Tells the level's interface which level lies beside it.
class Level : public Component {
public:
    explicit Level(LevelDefinition definition) : definition(std::move(definition)) {}

    /// Empty outside a level.
    static Ref<Level> Current() { return Scenes::Find<Level>(); }

    const LevelDefinition definition;
};

/// The main camera, which frames the board in the room that the play screen leaves.
Camera& AddBoardCamera(Scene& scene);

/// Furnishes a level scene: its `Level`, the camera (tagged "MainCamera"), the backdrop, the board with its characters,
/// and the `WinConditions`. The commander and the program record belong to the interface.
void BuildLevel(Scene& scene, const LevelDefinition& definition);
