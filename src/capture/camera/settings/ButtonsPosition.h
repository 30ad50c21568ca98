#pragma once

#include <array>

#include "engine/ui/Builder.h"

/// Lets the player choose the side of the camera window's buttons: 0 is left, and 1 right.
class ButtonsPositionPanel : public Component {
public:
    void chooseConfiguration(int version);
    void save();

    Ref<SceneObject> leftBackground, rightBackground;

private:
    void OnEnable() override;

    int chosenConfiguration = 0;
};

/// Each time its widget is shown, puts it where it belongs for the player's side.
class ButtonPositionSetter : public Component {
public:
    /// The position counts from `anchor`. Both are those for buttons at the left, and are mirrored for the right.
    ButtonPositionSetter(Vector2 anchor, Vector2 position)
        : anchors{anchor, {1 - anchor.x, anchor.y}}, positions{position, {-position.x, position.y}} {}

private:
    void OnEnable() override;

    std::array<Vector2, 2> anchors;
    std::array<Vector2, 2> positions;
};

/// The hidden popup "ButtonsPositionChoosePanel".
ui::Builder AddButtonsPositionPanel(ui::Builder canvas);
