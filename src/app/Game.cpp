/*
 * Takes the data folder, reads the installation and registers the edition's scenes by name, in
 * that order, and then loads the first scene. If another copy holds the folder or a needed file is
 * damaged, it registers and loads just a scene with a message instead. What is registered is a
 * builder for each scene, not its finished content.
 */
#include "app/Game.h"

#include "app/scenes/Scenes.h"
#include "base/Assets.h"
#include "base/Files.h"
#include "base/FolderLock.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "capture/camera/tutorial/MakePhotoTutorial.h"
#include "engine/Engine.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/Error.h"
#include "terms/LastResort.h"

namespace {

void Stop(Caption message) {
    Scenes::Register("Stop", [message](Scene& scene) { BuildStopScene(scene, message); });
    Scenes::Load("Stop");
}

/// Two copies on one data folder would each write over what the other saved.
bool TakeDataFolder() {
    Engine& engine = Engine::Current();
    auto lock = std::make_shared<FolderLock>(engine.dataFolder);
    // Read before the move below empties `lock`. Any state but `Taken` lets the game go on.
    const bool isTaken = lock->state() == FolderLock::State::Taken;
    engine.Install(std::move(lock));
    if (isTaken) Log::Warning("Another copy of the game is using " + engine.dataFolder);
    return !isTaken;
}

struct Installation {
    GameConfig config;
    LanguagesConfig languages;
    std::shared_ptr<QuestModel::QuestEnvironmentRepository> environments;
};

/// The files that the game cannot start without. Throws a `FileError` that names the first that is damaged.
Installation ReadInstallation(const std::string& edition) {
    Settings::CheckDefaults();
    // Braces evaluate from left to right, so of several damaged files one that `GameConfig` reads
    // is reported first.
    return {GameConfig::Load(edition), LanguagesConfig::Load(edition),
            std::make_shared<QuestModel::QuestEnvironmentRepository>(Assets::Path("environments"))};
}

}  // namespace

void StartGame(const std::string& edition) {
    KeepLastResortTexts();
    if (!TakeDataFolder()) return Stop(ScriptTerms::Error::AlreadyOpen);
    // Optional because the value is made inside the `try` but needed after it. Exceptions other
    // than `FileError` pass on to the caller.
    std::optional<Installation> installation;
    try {
        installation = ReadInstallation(edition);
    } catch (const FileError& error) {
        Log::Error(error.what());
        return Stop(NamingPaths(ScriptTerms::Error::InstallDamaged, {{"{file}", error.Path()}}));
    }
    const auto [config, languages, environments] = std::move(*installation);

    // The builder copies its captures, so it does not depend on the locals of `StartGame`.
    Scenes::Register("StartingScene",
                     [=](Scene& scene) { BuildStartingScene(scene, config, languages, environments); });
    Scenes::Register("LoadingScreen", BuildLoadingScreen);
    Scenes::Register("MainMenu", config.GameVersion == Edition::VEXO ? BuildVexoMainMenu : BuildMainMenu);
    RegisterLevels(config);
    RegisterPhotoTutorials();
    Scenes::Register("LevelUI", BuildLevelUI);
    Scenes::Register("QuestScene", BuildQuestScene);
    Scenes::Register("WorldMap", BuildWorldMap);
    Scenes::Register("Intro", BuildIntro);
    Scenes::Register("Outro", BuildOutro);
    Scenes::Register("QuestEditor", BuildQuestEditor);

    AwakeFixer::FixInitializeScene();
    // Comes last, so the first scene finds the others registered.
    Scenes::Load("StartingScene");
}
