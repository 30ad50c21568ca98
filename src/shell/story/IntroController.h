#pragma once

#include "engine/scene/SceneObject.h"

/// One depth of a panel of the intro.
class IntroLayer : public Component {
public:
    explicit IntroLayer(float parallaxMultiplier = 1) : parallaxMultiplier(parallaxMultiplier) {}

    /// How far it moves on the screen while its panel moves by 1.
    float parallaxMultiplier;
};

/// Slides through a picture story, and then opens the world map. Its children are the panels, side by side, and theirs
/// are the layers.
class IntroController : public Component {
public:
    void Next();
    /// From then on the story waits for the player.
    void Prev();
    void Skip();

    float panelChangeDuration = 1;
    float panelDisplayDuration = 5;
    Ref<SceneObject> prevButton;
    Ref<SceneObject> nextButton;
    /// With the index of the panel that comes.
    Event<int> onPanelChanged;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SlideTo(int panel);
    void Slide();
    void EndSlide();
    void MovePanels(float shift);
    float CurrentPanelX() const { return object.Child(currentPanel)->transform.localPosition.x; }

    int currentPanel = 0;
    /// 1 while no slide runs.
    float panelChangeProgress = 1;
    float distance = 0;
    float panelDisplayTime = 0;
    bool autoPanelChangeEnabled = true;
};

/// Puts its objects where the running edition has them, and hides those that it has no place for.
class IntroButtonsSetter : public Component {
public:
    void SetButtons(const std::vector<Vector2>& positions);

    std::vector<Ref<SceneObject>> buttons;
    std::vector<Vector2> PentoButtonsPositions;
    std::vector<Vector2> CaskoButtonsPositions;

private:
    void OnEnable() override;
};
