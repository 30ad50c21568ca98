/*
 * Shows the window that ends a run, placed so that the hero stays in view, and loads what the
 * player picks next. A window gets its text and is activated first; KeepOffTheHero then measures
 * it, weighs four places around the hero and tells the window's fitter how much room to take. The
 * ways on work from the open level's id and pass the choice to the loading manager.
 */
#include "level/screen/GameResultPanelController.h"

#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "level/board/Characters.h"
#include "level/program/Translator.h"
#include "level/screen/OpenLevel.h"
#include "level/screen/ScreenLayout.h"
#include "level/screen/StarsAnimation.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"

namespace {

// Moves a centred window to the right, away from the program's panel at the left.
constexpr float kClearOfTheProgram = 120;
/// Over the board, for the goals.
constexpr float kClearOfTheGoals = 110;
constexpr float kClearOfTheEdge = 44;
/// Between the window and the hero.
constexpr float kGap = 16;
/// The picture of the hero that stands out above each window.
constexpr float kHeadroom = 100;
/// Around the hero's feet, in tiles: his width, and his height with a hop.
constexpr Vector2 kHeroBelow{0.6f, 0.6f};
constexpr Vector2 kHeroAbove{0.6f, 1.4f};

/// A place for a window: an edge of the room, how far in, and how much room it has there.
struct Place {
    Vector2 anchor;
    Vector2 margin;
    Vector2 room;
};

/// Above, below, to the right and to the left of the hero, clear of the goals and, unless it may be covered, of the
/// program.
std::vector<Place> PlacesAround(const Rect& hero, Vector2 room, bool mayCoverProgram) {
    // How far from the left a window must stay: only the margin, or the whole panel with a margin
    // on both sides of it.
    const float programEdge =
        mayCoverProgram ? ui::theme::kMargin : ScreenLayout::kProgramWidth + 2 * ui::theme::kMargin;
    const float shift = mayCoverProgram ? 0 : kClearOfTheProgram;
    // The window is centred at room.x / 2 + shift and may reach left as far as programEdge. In a
    // room of 1000 with an edge of 300 and a shift of 120 it may be 640 wide, from 300 to 940.
    const float width = room.x - 2 * (programEdge - shift);
    const Place above{
        ui::kTop, {shift, kClearOfTheGoals}, {width, room.y - kClearOfTheGoals - hero.max.y - kGap - kHeadroom}};
    const Place below{ui::kBottom, {shift, kClearOfTheEdge}, {width, hero.min.y - kGap - kClearOfTheEdge - kHeadroom}};
    const float height = room.y - kClearOfTheGoals - kClearOfTheEdge - kHeadroom;
    const Place right{ui::kRight, {ui::theme::kMargin, 0}, {room.x - ui::theme::kMargin - hero.max.x - kGap, height}};
    const Place left{ui::kLeft, {programEdge, 0}, {hero.min.x - kGap - programEdge, height}};
    const bool isHeroLow = hero.Centre().y < room.y / 2;
    // The caller keeps the earlier of two equal places, so the side where the hero leaves more
    // height comes first.
    return isHeroLow ? std::vector{above, below, right, left} : std::vector{below, above, right, left};
}

/// A touch target's size on the screen for which the interface is made, in pixels.
float LeastTouchablePixels() {
    using namespace ui::theme;
    return kTouchTarget * std::min(1024 / kReferenceSize.x, 768 / kReferenceSize.y);
}

// Turns units of the interface into pixels; 1 where no canvas lies above the widget.
float CanvasScale(const SceneObject& widget) {
    const ui::Canvas* canvas = widget.FindInParents<ui::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

/// Where a window of that size lies at a place, with y pointing up.
Rect AreaAt(const Place& place, Vector2 size, Vector2 room) {
    // Margins count inwards from the anchored edge, so they are negated at the right and at the
    // top. A centred axis, at 0.5, takes its margin as a shift to the right or up.
    const Vector2 inwards{place.anchor.x > 0.5f ? -place.margin.x : place.margin.x,
                          place.anchor.y > 0.5f ? -place.margin.y : place.margin.y};
    // With an anchor.x of 1, a room of 1000, a margin of 20 and a width of 200, the window lies
    // from 780 to 980.
    return Rect::FromSize(place.anchor * room + inwards - place.anchor * size, size);
}

float Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Width() * both.Height();
}

}  // namespace

void KeepOffTheHero(SceneObject& popup, bool mayCoverProgram) {
    auto& fitter = popup.Get<ui::ShrinkToFit>();
    // Drops the limit left by an earlier call, so that the window is measured at its full size.
    fitter.room.reset();
    const Ref<Vorrin> hero = Vorrin::Find();
    const Vector2 room = popup.Parent() ? popup.Parent()->transform.Size() : Vector2();
    // Without a hero there is nothing to keep clear of, and without a sized parent nothing to
    // measure in. The window then goes to the bottom, with no limit on its size.
    if (!hero || room.x <= 0 || room.y <= 0) {
        ui::Builder(popup).Anchor(ui::kBottom, {kClearOfTheProgram, kClearOfTheEdge});
        return;
    }
    const Camera& camera = *Camera::Main();
    const Vector2 feet = hero->Position();
    // Viewport shares times the room's size put the hero's box into the same units as the window.
    const Rect heroArea{camera.WorldToViewport(feet - kHeroBelow) * room,
                        camera.WorldToViewport(feet + kHeroAbove) * room};
    // The size read next comes from the layout, which must first take in the text that was just
    // set.
    ui::LayOutEverything();
    const Vector2 size = popup.transform.Size();
    float smallestControl = std::numeric_limits<float>::max();
    for (const ui::Control* control : popup.FindAllInChildren<ui::Control>()) {
        smallestControl = std::min({smallestControl, control->transform.Size().x, control->transform.Size().y});
    }
    // The scale at which the smallest control shrinks to the least touchable size: 40 pixels over
    // a control of 80 gives 0.5. Without controls the divisor is huge and the limit falls to about
    // 0.
    const float leastScale = std::min(1.0f, LeastTouchablePixels() / (smallestControl * CanvasScale(popup)));

    std::optional<std::pair<Place, float>> best;
    float bestOverlap = std::numeric_limits<float>::max();
    for (const Place& place : PlacesAround(heroArea, room, mayCoverProgram)) {
        // Room of 300 by 200 for a window of 400 by 400 gives 0.5. Where the room is too small, or
        // even negative, leastScale holds and the window may overlap the hero.
        const float scale = std::clamp(std::min({place.room.x / size.x, place.room.y / size.y}), leastScale, 1.0f);
        const Rect window = AreaAt(place, size * scale + Vector2(0, kHeadroom), room);
        const float overlap = Overlap(window, heroArea);
        // Less overlap comes first. At equal overlap a place must be larger in scale by more than
        // 0.01, so near ties keep the earlier one.
        if (!best || overlap < bestOverlap || (overlap == bestOverlap && scale > best->second + 0.01f)) {
            best = {place, scale};
            bestOverlap = overlap;
        }
    }
    const auto& [place, scale] = *best;
    ui::Builder(popup).Anchor(place.anchor, place.margin);
    // The fitter's margin is added on both sides, so that size * scale is left for the window
    // itself.
    fitter.room = size * scale + 2 * fitter.margin;
}

// Needs a screen with a win panel, and no more stars than the list holds, since at() throws beyond
// it.
void GameResultPanelController::ShowWinWindow(const std::string& message, int numberOfStars) {
    winMessage->SetText(message);
    for (int i = 0; i < numberOfStars; ++i) stars.at(i)->SetActive(true);
    winPanel->SetActive(true);
    // The program has done its work, and may be covered.
    KeepOffTheHero(*winPanel, true);
    AudioManager::PlayResultWin();
    starsAnimation->SetStartPositionsAndRunAnimation(numberOfStars);
}

void GameResultPanelController::ShowLoseWindow(const std::string& message, bool playResultLoseSound,
                                               bool showRunGameAgainButton) {
    // Without a line break find gives npos, and substr then takes the whole message.
    loseMessage->SetText(Text::Trim(message.substr(0, message.find('\n'))));
    losePanel->SetActive(true);
    KeepOffTheHero(*losePanel, false);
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
    // Only for use inside a level: value() throws when the scene's name is not a level's.
    const auto [module, level] = OpenLevel::Id().value();
    const ResultsManager& results = *ResultsManager::instance();
    LoadingSceneManager& loader = *LoadingSceneManager::instance();
    // Modules count from 1, the list from 0. If module 2 has 12 levels, level 11 leads to 12,
    // while 12 goes on to the map or the outro.
    if (level < results.LevelCountInModules.at(module - 1)) {
        const std::string next = Utils::GetSceneName(module, level + 1);
        return results.IsLevelActive(next) ? loader.LoadMap(next) : BackToMainMenu();
    }
    const bool endsStory =
        module == std::ssize(results.LevelCountInModules) || (module == 1 && IsEdition(Edition::TWISTEL));
    endsStory ? loader.LoadOutro() : loader.LoadWorldMap();
}
