#pragma once

#include "engine/scene/SceneObject.h"

/// The world map's way to the main menu, and its memory of the level that the player has come back from.
class WorldButtons : public Component {
public:
    /// The module and the level to show again, or 0. Set them before the map is loaded.
    static int& worldNumber();
    static int& taskNumber();

    static void ForgetLastLevel();
    static void loadMainMenu();

    /// One child for each module, whose last child is the level window. The platform map has none.
    Ref<SceneObject> worldsContainer;

private:
    void OnCreate() override;
};
