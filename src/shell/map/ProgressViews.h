#pragma once

#include "shell/views/NumberView.h"

/// Shows how many of the edition's stars the player has.
class StarsCounterPanelController : public Component {
public:
    Ref<NumberView> nv;

private:
    void OnEnable() override;
};

/// Shows the parts of the ship that the player has won back, and how far the journey has come.
class SpaceshipController : public Component {
public:
    /// One for each module.
    std::vector<Ref<SceneObject>> items;
    Ref<NumberView> nv;

private:
    void OnCreate() override;
};

/// Hides its object, a hand that shows where to begin, from a player who has begun.
class ShowMovingHand : public Component {
    void OnCreate() override;
};
