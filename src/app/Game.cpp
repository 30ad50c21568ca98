#include "app/Game.h"

#include "app/scenes/Scenes.h"
#include "shell/framework/CorvelBehaviour.h"

void StartGame(const std::string&) {
    Scenes::Register("LoadingScreen", BuildLoadingScreen);

    AwakeFixer::FixInitializeScene();
    Scenes::Load("LoadingScreen");
}
