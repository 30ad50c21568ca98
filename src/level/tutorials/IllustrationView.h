#pragma once

#include "engine/ui/Builder.h"
#include "level/tutorials/TutorialDefinition.h"

/// A widget that shows the board with a dotted trail, and acts its play over and over. It shrinks within a maximum
/// size.
ui::Builder BuildIllustration(ui::Builder parent, const Illustration& board);
