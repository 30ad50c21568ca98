/*
 * Starts the "vexo" edition with an offline login put before the caller's own `prepare` hook, and
 * returns once the main menu screen is there.
 */
#include "playing/VexoGame.h"

#include "selftest/shortcuts/Shortcuts.h"

namespace {

RunningGame::Options LoggedIn(RunningGame::Options options) {
    options.edition = "vexo";
    options.prepare = [more = std::move(options.prepare)](Engine& engine) {
        Shortcuts::LogInOffline();
        if (more) more(engine);
    };
    return options;
}

}  // namespace

VexoGame::VexoGame(Options options) : RunningGame(LoggedIn(std::move(options))) {
    (*this)->WaitFor("MainMenuScreen");
}
