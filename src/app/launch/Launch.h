#pragma once

#include <functional>

#include "app/GameOptions.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

/// The game, started on this system as the options ask, before its first frame.
class Launch {
public:
    /// Without a window it has none of the system's devices. Throws when it cannot start.
    Launch(const GameOptions& options, Platform::Display display);

    /// Until the game quits. Returns its exit code.
    int RunInWindow();

    Engine engine;

private:
    QtGraphics& graphics;
    bool fullscreen;
};

/// The frame of a `main`: it answers --help and --version, runs `play`, and turns an exception into a line on the
/// standard error stream and an exit code.
int RunProgram(const std::string& name, const std::string& usage, const std::vector<std::string>& arguments,
               const std::function<int(GameOptions)>& play);
