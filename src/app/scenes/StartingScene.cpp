/*
 * Prepares what the game keeps for its whole run: it sweeps up remains of broken saves, adds the
 * persistent managers, fills the service container and attaches the device components. Each
 * manager gets its own object, named after its type. Their order matters, as later ones may rely
 * on earlier ones. A backdrop and a component that reports damaged files on the first frame come
 * last.
 */
#include "app/scenes/Scenes.h"
#include "base/Assets.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Gallery.h"
#include "engine/Preferences.h"
#include "level/program/Translator.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "sharing/library/QuestQRCode.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "sharing/thumbnails/QuestThumbnailGenerator.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"
#include "shell/menus/Scenery.h"
#include "shell/system/DeviceGlue.h"
#include "shell/system/KeysController.h"
#include "shell/system/WindowsUpdateManager.h"
#include "terms/AllKeys.h"
#include "terms/Error.h"

namespace {

// Returns the manager so that the caller can go on filling it, as is done with the tunes and the
// services. The persistent flag keeps it when another scene is loaded.
template <class Manager, class... Args>
Manager& AddManager(Scene& scene, const Args&... args) {
    auto& manager = scene.Add(TypeName(typeid(Manager))).Add<Manager>(args...);
    manager.IsPersistent = true;
    return manager;
}

void GiveTunes(BackgroundAudio& audio, const GameConfig& config) {
    // Adds one entry to both lists for each module, so the same index means the same module in
    // either. A world named "forest" would give "music/forest.ogg" and "ambience/forest.ogg".
    for (const GameConfig::ModConfig& module : config.ModulesConfiguration) {
        audio.modulesBackgroundAudio.push_back("music/" + module.world + ".ogg");
        audio.modulesAmbienceAudio.push_back("ambience/" + module.world + ".ogg");
    }
}

// The cloud service takes the quest repository, which must therefore be made first. Environments
// are initialised before quests, and the check of the remembered user comes last, when both
// repositories are ready.
void MakeServices(ServiceContainer& services, std::shared_ptr<QuestModel::QuestEnvironmentRepository> environments) {
    services.questRepository = std::make_shared<QuestModel::XMLFileQuestRepository>(Engine::Current().dataFolder);
    services.vexoCloudService =
        std::make_shared<VexoCloudService>(services.questRepository, QuestThumbnailGenerator::GenerateThumbnailTexture);
    // The parameter is empty after this move, so what follows must go through the container.
    services.questEnvironmentRepository = std::move(environments);
    services.questEnvironmentRepository->Initialize();
    services.questRepository->Initialize();
    services.vexoCloudService->ForgetUserUnlessLibraryIsTheirs();
}

/// Only the game's own: its data folder holds nothing else, and among the user's pictures only its posters are its.
void RemoveLeftoversOfKilledSaves() {
    const std::string data = Engine::Current().dataFolder;
    int removed = Files::RemoveLeftoversOfKilledWrites(data) +
                  Files::RemoveLeftoversOfKilledWrites(Files::Join(data, WindowsUpdateManager::kFolder));
    // Without a gallery path this step is skipped. The prefix limits the sweep to the game's
    // posters, because the folder also holds the user's own pictures.
    if (const std::string pictures = Device<Gallery>().GalleryPath(); !pictures.empty()) {
        removed += Files::RemoveLeftoversOfKilledWrites(pictures, QuestQRCodeGenerator::kPosterPrefix);
    }
    if (removed) Log::Info(Text::Format("Removed {0} files of saves that were cut short.", removed));
}

// These components share one object, so the persistent flag set on it first covers them too.
void AddDeviceGlue(SceneObject& device) {
    device.Add<PersistentObject>().IsPersistent = true;
    device.Add<KeysController>();
    device.Add<SleepTimeoutManager>();
    device.Add<TexturesManager>();
    device.Add<OBBChecker>();
    device.Add<WindowsUpdateManager>();
}

/// What was found damaged before the first window: the player hears of it over the loading screen.
class StartNotices : public Component {
public:
    // The checks do not depend on each other, so one start can bring up several notices. Each
    // language file found damaged is reported by itself.
    void OnFirstFrame() override {
        for (const std::string& path : Localization::DamagedFiles()) ReportDamagedInstall(path);
        // Every other language falls back on English, which must have them all.
        const std::vector<std::string> english = Localization::Keys(Localization::kFallbackLanguage);
        // The binary search needs the keys in ascending order; unsorted, it could miss a key that
        // is there and report a sound file. One missing key is enough for the report, and however
        // many are missing there is one report from this check.
        const bool isWhole = std::ranges::all_of(
            kAllTermKeys, [&](const char* key) { return std::ranges::binary_search(english, std::string_view(key)); });
        if (!isWhole) ReportDamagedInstall(Assets::Path("texts/English.txt"));
        // An empty path means that no settings file had to be set aside. Otherwise the message
        // names both the damaged file and the place where it was put.
        if (const Settings::SetAsideFile& settings = Settings::SetAside(); !settings.path.empty()) {
            ShowErrorBox(NamingPaths(ScriptTerms::Error::SettingsDamaged,
                                     {{"{file}", settings.path}, {"{aside}", settings.aside}}));
        }
        if (const Settings::SetAsideFile& preferences = Preferences::SetAside(); !preferences.path.empty()) {
            ShowErrorBox(NamingPaths(ScriptTerms::Error::PreferencesDamaged,
                                     {{"{file}", preferences.path}, {"{aside}", preferences.aside}}));
        }
    }
};

}  // namespace

// The managers wake in this order, and each may use those before it.
void BuildStartingScene(Scene& scene, const GameConfig& config, const LanguagesConfig& languages,
                        std::shared_ptr<QuestModel::QuestEnvironmentRepository> environments) {
    // Goes before the managers, so that no save of theirs can be under way during the sweep.
    RemoveLeftoversOfKilledSaves();
    AddManager<GameConfigManager>(scene, config, languages);
    AddManager<Translator>(scene);
    AddManager<GeneralAudio>(scene);
    // The tunes are added as soon as this manager exists, ahead of the managers that follow.
    GiveTunes(AddManager<BackgroundAudio>(scene), config);
    AddManager<AccountsManager>(scene);
    AddManager<ResultsManager>(scene);
    AddManager<PreferenceManager>(scene);
    // The services are filled before LoadingSceneManager is added, so it finds them complete.
    MakeServices(AddManager<ServiceContainer>(scene), std::move(environments));
    AddManager<LoadingSceneManager>(scene);
    AddDeviceGlue(scene.Add("Device"));

    // Unlike the managers, the canvas and the notices are not marked persistent here; they belong
    // to this scene.
    ui::AddCanvas(scene).Backdrop(EditionBackdrop(config.GameVersion));
    scene.Add("StartNotices").Add<StartNotices>();
}
