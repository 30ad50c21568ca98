#pragma once

#include "engine/scene/SceneObject.h"

/// The tutorial panels that the game has, by name: those of assets/tutorials/, and those that are made in code.
namespace TutorialPanels {

/// For a tutorial that needs more than pages. The template's object must begin hidden.
void Register(const std::string& name, Template panel);
bool Exists(const std::string& name);

/// Adds the hidden panel, named `name`. A tutorial that is unknown or faulty is logged, and gives nothing.
Ref<SceneObject> Make(const std::string& name, SceneObject& host);

}  // namespace TutorialPanels
