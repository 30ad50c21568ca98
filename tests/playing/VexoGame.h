#pragma once

#include "playing/RunningGame.h"

/// The Vexo edition at its main menu, with the offline account logged in. For a game with a portal, see `PortalGame`.
class VexoGame : public RunningGame {
public:
    explicit VexoGame(Options options = {});
};
