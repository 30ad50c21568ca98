#pragma once

#include "engine/scene/SceneObject.h"

/// Lifts its widget clear of the on-screen keyboard while that is up, and hides the logo, which it would cover.
class MoveInputField : public Component {
public:
    /// As a share of the screen's height.
    float offset = 0.3f;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector3 startingPosition;
    Ref<SceneObject> LogoObject;
    bool movedUp = false;
};
