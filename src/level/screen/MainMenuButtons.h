#pragma once

#include "engine/scene/Component.h"

/// What the buttons of the menus do.
class MainMenuButtons : public Component {
public:
    /// Leaves a level for the world map.
    void Exit();
    void LoadMainMenu();
    void PauseProgram();
    void ResumeProgram();
    void showIntro();
    void ShowOutro();
};
