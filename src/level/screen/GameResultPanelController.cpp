#include "level/screen/GameResultPanelController.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Layout.h"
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
/// Around the hero's feet, in tiles: his width, and his height with a hop.
constexpr Vector2 kHeroBelow{0.6f, 0.6f};
constexpr Vector2 kHeroAbove{0.6f, 1.4f};

struct Place {
    Vector2 anchor;
    Vector2 margin;
};
constexpr Place kAbove{ui::kTop, {kClearOfTheProgram, 110}};
constexpr Place kBelow{ui::kBottom, {kClearOfTheProgram, 44}};
constexpr Place kAside{ui::kRight, {ui::theme::kMargin, 0}};

/// Where a window of that size lies in a room of that size, with y pointing up.
Rect AreaOf(const Place& place, Vector2 size, Vector2 room) {
    const Vector2 inwards{place.anchor.x > 0.5f ? -place.margin.x : place.margin.x,
                          place.anchor.y > 0.5f ? -place.margin.y : place.margin.y};
    const Vector2 pivot = place.anchor * room + inwards;
    return Rect::FromSize(pivot - place.anchor * size, size);
}

/// The child should still see where the program led: the window goes above or below the hero, whichever leaves him
/// clear, or else beside him, or wherever it covers least of him.
void KeepOffTheHero(ui::Builder window) {
    const Ref<Vorrin> hero = Vorrin::Find();
    SceneObject& popup = window.Object();
    const Vector2 room = popup.Parent() ? popup.Parent()->transform.Size() : Vector2();
    if (!hero || room.x <= 0 || room.y <= 0) {
        window.Anchor(kBelow.anchor, kBelow.margin);
        return;
    }
    const Camera& camera = *Camera::Main();
    const Vector2 feet = hero->Position();
    const Rect heroArea{camera.WorldToViewport(feet - kHeroBelow) * room,
                        camera.WorldToViewport(feet + kHeroAbove) * room};
    const Vector2 size = ui::PreferredSize(popup, room.x);

    const bool isHeroLow = heroArea.Centre().y < room.y / 2;
    const Place* best = nullptr;
    float leastCovered = std::numeric_limits<float>::max();
    for (const Place* place : {isHeroLow ? &kAbove : &kBelow, isHeroLow ? &kBelow : &kAbove, &kAside}) {
        const Rect covered = AreaOf(*place, size, room).Intersection(heroArea);
        const float area = covered.IsEmpty() ? 0 : covered.Width() * covered.Height();
        if (area < leastCovered) std::tie(best, leastCovered) = std::pair(place, area);
    }
    window.Anchor(best->anchor, best->margin);
}

}  // namespace

void GameResultPanelController::ShowWinWindow(const std::string& message, int numberOfStars) {
    winMessage->SetText(message);
    for (int i = 0; i < numberOfStars; ++i) stars.at(i)->SetActive(true);
    KeepOffTheHero(*winPanel);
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
