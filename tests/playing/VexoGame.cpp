#include "playing/VexoGame.h"

#include "base/Settings.h"
#include "engine/Preferences.h"
#include "sharing/portal/cloud/VexoCloudService.h"

namespace {

RunningGame::Options LoggedIn(RunningGame::Options options) {
    options.edition = "vexo";
    options.prepare = [more = std::move(options.prepare)](Engine& engine) {
        Settings::Set("offlineUserDigest", VexoCloudService::GetSHA256Hash("SchoolTeacherTeacher"));
        Preferences::SetString("VexoUser", VexoUser("School", "Teacher", "Teacher", "").ToRecord());
        if (more) more(engine);
    };
    return options;
}

}  // namespace

VexoGame::VexoGame(Options options) : RunningGame(LoggedIn(std::move(options))) {
    (*this)->WaitFor("MainMenuScreen");
}
