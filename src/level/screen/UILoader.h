#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Binds a level and its interface to each other, once both scenes have come from behind the loading screen.
class UILoader : public Component {
public:
    void InitalizeUI(const std::string& previousScene, const std::string& newScene);

private:
    void OnCreate() override;
};
