#include "level/screen/GameResultPanelController.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Builder.h"
#include "level/board/Characters.h"
#include "level/program/Translator.h"
#include "level/screen/OpenLevel.h"
#include "level/screen/StarsAnimation.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr float kClearOfTheProgram = 120;

/// The child should still see where the program led.
void KeepOffTheHero(ui::Builder window) {
    const Ref<Vorrin> hero = Vorrin::Find();
    const bool isHeroLow = hero && Camera::Main()->WorldToViewport(hero->Position()).y < 0.5f;
    window.Anchor(isHeroLow ? ui::kTop : ui::kBottom, {kClearOfTheProgram, isHeroLow ? 110 : 44});
}

}  // namespace

void GameResultPanelController::ShowWinWindow(const std::string& message, int numberOfStars) {
    winMessage->SetText(message);
    for (int i = 0; i < numberOfStars; ++i) stars.at(i)->SetActive(true);
    winPanel->SetActive(true);
    AudioManager::PlayResultWin();
    starsAnimation->SetStartPositionsAndRunAnimation(numberOfStars);
}

void GameResultPanelController::ShowLoseWindow(const std::string& message, bool playResultLoseSound,
                                               bool showRunGameAgainButton) {
    loseMessage->SetText(message.substr(0, message.find('\n')));
    KeepOffTheHero(*losePanel);
    losePanel->SetActive(true);
    if (playResultLoseSound) AudioManager::PlayResultLose();
    loseRunAgainButton->SetActive(showRunGameAgainButton);
}

void GameResultPanelController::RestartMap() {
    LoadingSceneManager::instance()->LoadMap(OpenLevel::SceneName());
    winPanel->SetActive(false);
    losePanel->SetActive(false);
}

void GameResultPanelController::ReplayProgram() {
    Translator::instance()->RestartProgram();
    RestartMap();
}

void GameResultPanelController::BackToMainMenu() {
    OpenLevel::ReturnToMap();
}

void GameResultPanelController::NextMap() {
    const auto [module, level] = OpenLevel::Id().value();
    const ResultsManager& results = *ResultsManager::instance();
    LoadingSceneManager& loader = *LoadingSceneManager::instance();
    if (level < results.LevelCountInModules.at(module - 1)) {
        const std::string next = Utils::GetSceneName(module, level + 1);
        return results.IsLevelActive(next) ? loader.LoadMap(next) : BackToMainMenu();
    }
    const bool endsStory =
        module == std::ssize(results.LevelCountInModules) || (module == 1 && IsEdition(Edition::TWISTEL));
    endsStory ? loader.LoadOutro() : loader.LoadWorldMap();
}
