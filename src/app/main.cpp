#include <cstdio>

#include "app/Game.h"
#include "app/GameOptions.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/QtMedia.h"

namespace {

int Play(const GameOptions& options) {
    Settings::Override(Files::Join(Files::UserConfigFolder(), "settings.json"));
    if (!options.camera.empty() && !Files::Exists(options.camera)) throw UsageError(options.camera + " does not exist");
    if (!Platform::HasDisplay()) throw std::runtime_error("there is no display to open a window on");

    Platform::Start(Platform::Display::Window);
    Engine engine({options.DataFolder(), options.size, std::uint64_t(DateTime::Now().milliseconds)});
    QtGraphics& graphics = Platform::InstallGraphics(engine);
    Platform::InstallDevices(engine);
    if (!options.camera.empty()) engine.Install(StandInCamera(options.camera));

    StartGame(options.edition);
    return Platform::RunInWindow(engine, graphics, {"Lumaro", options.fullscreen});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const GameOptions options = GameOptions::Parse({argv + 1, argv + argc});
        if (options.showHelp) {
            std::printf("usage: lumaro [options]\n\n%s", GameOptions::Help().c_str());
        } else if (options.showVersion) {
            std::printf("Lumaro %s\n", GameOptions::Version().c_str());
        } else {
            return Play(options);
        }
        return 0;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "lumaro: %s\n", exception.what());
        return dynamic_cast<const UsageError*>(&exception) ? 2 : 1;
    }
}
