/*
 * Starts the game from parsed options and frames a `main` around it. `Prepare` runs inside the
 * constructor's initializer list, so settings, checks and platform are done before the engine
 * exists; graphics, devices and the first scene follow. A failure on the way is thrown, and
 * `RunGuarded` turns it into a message and an exit code.
 */
#include "app/launch/Launch.h"

#include <cstdio>

#include "app/Game.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/LeakCheck.h"
#include "base/Settings.h"
#include "platform/QtMedia.h"

namespace {

Engine::Options Prepare(const GameOptions& options, Platform::Display display) {
    Settings::Override(Files::Join(Files::UserConfigFolder(), "settings.json"));
    // Checked before the platform starts. As a `UsageError` it ends in exit code 2, while the
    // absent display below ends in 1.
    if (!options.camera.empty() && !Files::Exists(options.camera)) throw UsageError(options.camera + " does not exist");
    if (display == Platform::Display::Window && !Platform::HasDisplay())
        throw std::runtime_error("there is no display to open a window on");
    Platform::Start(display);
    return {options.DataFolder(), options.size, std::uint64_t(DateTime::Now().milliseconds)};
}

int RunGuarded(const std::string& name, const std::string& usage, const std::vector<std::string>& arguments,
               const std::function<int(GameOptions)>& play) {
    try {
        const GameOptions options = GameOptions::Parse(arguments);
        if (options.showHelp) {
            std::printf("usage: %s %s%s", name.c_str(), usage.c_str(), GameOptions::Help().c_str());
        } else if (options.showVersion) {
            std::printf("Lumaro %s\n", GameOptions::Version().c_str());
        } else {
            return play(options);
        }
        return 0;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), exception.what());
        return dynamic_cast<const UsageError*>(&exception) ? 2 : 1;
    }
}

}  // namespace

// Members are initialized in the order of their declaration, which matters here: `graphics` is
// made from the finished `engine`.
Launch::Launch(const GameOptions& options, Platform::Display display)
    : engine(Prepare(options, display)), graphics(Platform::InstallGraphics(engine)), fullscreen(options.fullscreen) {
    if (display == Platform::Display::Window) Platform::InstallDevices(engine);
    if (!options.camera.empty()) engine.Install(StandInCamera(options.camera));
    StartGame(options.edition);
}

int Launch::RunInWindow() {
    return Platform::RunInWindow(engine, graphics, {"Lumaro", fullscreen});
}

int RunProgram(const std::string& name, const std::string& usage, const std::vector<std::string>& arguments,
               const std::function<int(GameOptions)>& play) {
    const int status = RunGuarded(name, usage, arguments, play);
    // Comes after `RunGuarded` has returned, when the options and whatever `play` held locally are
    // destroyed and do not count as leaks.
    CheckLeaksNow();
    return status;
}
