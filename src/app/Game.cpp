#include "app/Game.h"

#include "app/scenes/Scenes.h"
#include "capture/camera/tutorial/MakePhotoTutorial.h"
#include "shell/config/GameConfig.h"

void StartGame(const std::string& edition) {
    const GameConfig config = GameConfig::Load(edition);
    const LanguagesConfig languages = LanguagesConfig::Load(edition);

    Scenes::Register("StartingScene", [=](Scene& scene) { BuildStartingScene(scene, config, languages); });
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
    Scenes::Load("StartingScene");
}
