/*
 * Runs the one self-test named by the first argument, in a window or off screen. `main` takes out
 * the name and the window option and leaves the other arguments to RunProgram, which calls back
 * into Run with the parsed options. Run starts the tool, keeps the engine going until it quits,
 * and then turns a recorded failure into an exception or prints that the test passed.
 */
#include <cstdio>

#include "app/launch/Launch.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "engine/draw/Screen.h"
#include "selftest/IntegrationTest.h"
#include "selftest/Tools.h"

namespace {

std::string Usage() {
    std::string usage = "NAME [options]\n\n";
    for (const Tool& tool : Tool::All())
        usage += Text::Format("  {0}{1}{2}\n", tool.name, std::string(38 - tool.name.size(), ' '), tool.purpose);
    return usage + "\n  --offscreen       no window, and as fast as it goes; implied where there is no display\n";
}

void RunOffscreen(Engine& engine) {
    // The game's clock moves on by this much each frame without any waiting, so ten frames make up
    // one second of the game.
    constexpr float kFrameSeconds = 0.1f;
    while (!engine.IsQuitting()) {
        Platform::ProcessEvents();
        engine.Step(kFrameSeconds);
        // Drawing brings missing art to light.
        Screen::Draw();
    }
}

int Run(const std::string& name, GameOptions options, bool hasWindow) {
    const Tool* tool = Tool::Find(name);
    if (!tool) throw UsageError("there is no test \"" + name + "\"; --help lists them");

    // Declared before `launch`, so the folder is still there while the game shuts down.
    const TempFolder temporary;
    // Settled before the data folder is replaced below: when a robot is given a folder, its
    // screenshots go there, while the game itself plays in the temporary one.
    const Tool::Options setting{.makesPlayer = options.dataDir.empty() || tool->kind == Tool::Kind::Robot,
                                .hasWindow = hasWindow,
                                .screenshotsFolder = options.dataDir.empty() ? "." : options.dataDir};
    if (setting.makesPlayer) options.dataDir = temporary.Path();

    const IntegrationTest test;
    Launch launch(options, hasWindow ? Platform::Display::Window : Platform::Display::None);
    tool->Start(setting);
    hasWindow ? void(launch.RunInWindow()) : RunOffscreen(launch.engine);

    if (const auto failure = test.Failure()) throw std::runtime_error(name + " failed: " + *failure);
    // Out at once: what runs after `main`, such as the leak checker, may end the program without flushing its output.
    std::printf("%s passed\n", name.c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The erase stands on the left of the condition so that it takes the option out even where
    // there is no display.
    const bool hasWindow = std::erase(arguments, "--offscreen") == 0 && Platform::HasDisplay();
    std::string name;
    if (!arguments.empty() && !arguments.front().starts_with("--")) {
        name = arguments.front();
        arguments.erase(arguments.begin());
    }
    return RunProgram("lumaro-selftest", Usage(), arguments,
                      [&](const GameOptions& options) { return Run(name, options, hasWindow); });
}
