#pragma once

#include "level/screen/PlayScreen.h"

/// Gives a level or a quest its ways to make a program, with their buttons in the main panel's lower right corner.
void AddProgramTools(ui::Builder canvas, const PlayScreen& screen);
