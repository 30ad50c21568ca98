#pragma once

#include "engine/scene/Component.h"
#include "shell/story/IntroAnimation.h"

/// Floats its widget about the place where it was made, on one sine wave for each axis.
class LevitationAnimation : public Component, public IntroAnimation {
public:
    explicit LevitationAnimation(Vector2 amplitude = {}, Vector2 period = {1, 1}, Vector2 startingPhi = {})
        : amplitude(amplitude), startingPhi(startingPhi), period(period) {}

    void Restart() override;
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

    Vector2 amplitude;
    /// In degrees.
    Vector2 startingPhi;
    Vector2 period;

private:
    void OnCreate() override { center = transform.localPosition; }
    void OnFirstFrame() override { Restart(); }
    void OnFrame() override;
    void Advance(float seconds);

    Vector2 center;
    Vector2 phi;
};

/// Keeps copies of one looping animation out of step with each other.
class AnimationRandomizer : public Component {
public:
    float minSpeed = 0.5f;
    float maxSpeed = 1.05f;

private:
    void OnEnable() override;
};

/// Flies up from its place and down again, at a height and a speed of its own.
class BatsFlyPositionPingPong : public Component {
public:
    float FlyHeight = 40;
    float FlyHeightMin = 20;
    float FlyHeightMax = 40;
    float Speed = 12.5f;
    float SpeedMin = 5;
    float SpeedMax = 12.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector2 StartPosition;
};

/// Follows only a part of the sideways motion of its parents, and so seems far away.
class PlanetParalaxEffect : public Component {
public:
    explicit PlanetParalaxEffect(float paralaxMultiplier = 0.7f) : paralaxMultiplier(paralaxMultiplier) {}

    float paralaxMultiplier;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float lastX = 0;
};

/// Draws its object's line through the active children, as they stand when the scene is built.
class LineRendererPoints : public Component {
    void OnCreate() override;
};
