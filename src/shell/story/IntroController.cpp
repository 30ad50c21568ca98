/*
 * Moves a row of panels sideways until the last one gives way to the world map. SlideTo chooses a
 * panel and starts a slide, OnFrame runs Slide until panelChangeProgress reaches 1, and EndSlide
 * settles the panel and brings the buttons back. Between slides a timer calls Next, until Prev or
 * Skip turns it off.
 */
#include "shell/story/IntroController.h"

#include <cmath>

#include "engine/Time.h"
#include "shell/LoadingSceneManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/story/IntroAnimation.h"

namespace {

float Ease(float progress) {
    return progress - std::sin(2 * kPi * progress) / 8;
}

void TellAnimations(SceneObject& root, void (IntroAnimation::*order)()) {
    for (IntroAnimation* animation : root.FindAllInChildren<IntroAnimation>()) (animation->*order)();
}

}  // namespace

void IntroController::Next() {
    AudioManager::PlayButtonPop();
    if (currentPanel + 1 < object.ChildCount()) return SlideTo(currentPanel + 1);
    prevButton->SetActive(false);
    nextButton->SetActive(false);
    Skip();
}

void IntroController::Prev() {
    autoPanelChangeEnabled = false;
    if (currentPanel > 0) SlideTo(currentPanel - 1);
}

void IntroController::Skip() {
    autoPanelChangeEnabled = false;
    LoadingSceneManager::instance()->LoadWorldMap();
}

void IntroController::OnFirstFrame() {
    // Ending the slide at once puts the first panel in place without motion, but still restarts
    // its animations and raises onPanelChanged.
    SlideTo(0);
    EndSlide();
}

void IntroController::OnFrame() {
    if (panelChangeProgress < 1) return Slide();
    if (!autoPanelChangeEnabled) return;
    panelDisplayTime += Time::Delta();
    if (panelDisplayTime > panelDisplayDuration) Next();
}

void IntroController::SlideTo(int panel) {
    currentPanel = panel;
    panelChangeProgress = 0;
    // Read after currentPanel has changed, so it is the new panel's offset: one waiting at x = 800
    // gives -800.
    distance = -CurrentPanelX();
    TellAnimations(object, &IntroAnimation::Disable);
    TellAnimations(*object.Child(panel), &IntroAnimation::Restart);
    prevButton->SetActive(false);
    nextButton->SetActive(false);
    onPanelChanged.Raise(panel);
}

void IntroController::Slide() {
    const float progress = panelChangeProgress + Time::Delta() / panelChangeDuration;
    if (progress >= 1) return EndSlide();
    MovePanels(distance * (Ease(progress) - Ease(panelChangeProgress)));
    panelChangeProgress = progress;
}

void IntroController::EndSlide() {
    // Covers whatever is left of the way, so neither a long last frame nor rounding leaves the
    // panel off centre.
    MovePanels(-CurrentPanelX());
    panelChangeProgress = 1;
    panelDisplayTime = 0;
    prevButton->SetActive(currentPanel > 0);
    nextButton->SetActive(true);
    TellAnimations(*object.Child(currentPanel), &IntroAnimation::Enable);
}

void IntroController::MovePanels(float shift) {
    for (SceneObject* panel : object.Children()) {
        const float x = panel->transform.localPosition.x += shift;
        for (SceneObject* layer : panel->Children()) {
            // The layer already moves with its panel, hence the -1: with the panel at 100 and a
            // multiplier of 0.5, the layer's own x is -50 and it appears at 50.
            layer->transform.localPosition.x = x * (layer->Get<IntroLayer>().parallaxMultiplier - 1);
        }
    }
}

void IntroButtonsSetter::SetButtons(const std::vector<Vector2>& positions) {
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (index < positions.size()) buttons[index]->transform.SetLocalPosition(positions[index]);
        buttons[index]->SetActive(index < positions.size());
    }
}

void IntroButtonsSetter::OnEnable() {
    if (IsEdition(Edition::PENTO)) SetButtons(PentoButtonsPositions);
    if (IsEdition(Edition::CASKO)) SetButtons(CaskoButtonsPositions);
}
