#pragma once

#include "engine/scene/SceneObject.h"

/// Gives the object a runner, and the steps from the main menu of a new data folder through every screen of the running
/// edition. The pictures go under `folder`.
void BuildTour(SceneObject& robot, const std::string& folder);
