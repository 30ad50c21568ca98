#pragma once

#include "engine/scene/Scene.h"

void BuildLoadingScreen(Scene& scene);
