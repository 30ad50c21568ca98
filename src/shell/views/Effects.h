#pragma once

#include "engine/ui/Builder.h"
#include "shell/story/IntroAnimation.h"

/// An effect that the intro can hold still and start afresh. It starts on its first frame.
class Effect : public Component, public IntroAnimation {
public:
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

private:
    void OnFirstFrame() override { Restart(); }
};

/// An effect that works and rests in turns. Without a time of rest it works for good.
class PeriodicEffect : public Effect {
public:
    void Restart() override;

    float activeDuration = 1;
    float inactiveDuration = 0;
    bool startingIsActive = true;
    float startingTime = 0;

protected:
    virtual void Advance(float seconds) = 0;
    /// The turn of work has ended, that long into the frame.
    virtual void Rest(float secondsWorked) = 0;

    /// How long the present turn has lasted.
    float time = 0;

private:
    void OnFrame() override;

    bool isActive = true;
};

/// Lets its widget swell and shrink, on one sine wave for each axis. Its neighbours in a layout keep their places.
class PulseAnimation : public PeriodicEffect {
public:
    void Restart() override;

    /// As a share of the size.
    Vector2 amplitude;
    /// In degrees.
    Vector2 startingPhi;
    Vector2 period{1, 1};

private:
    void Advance(float seconds) override;
    void Rest(float secondsWorked) override { Advance(secondsWorked); }

    Vector2 phi;
};

/// Shakes its widget about the place that it has on its first frame.
class VibrationAnimation : public PeriodicEffect {
public:
    void Restart() override;

    Vector2 amplitude;
    float speed = 0;

private:
    void Advance(float seconds) override;
    void Rest(float) override { transform.SetLocalPosition(*originalPosition); }
    void PickTarget();

    std::optional<Vector2> originalPosition;
    Vector2 targetPosition;
};

/// A burst that grows and fades, and leaves a dot. They are its object's children "Explosion" and "Dot".
class ImpactAnimation : public Effect {
public:
    void Restart() override;

    float delayDuration = 0;
    float amplitude = 2;
    float duration = 1;
    std::string explosionName = "Explosion";
    std::string dotName = "Dot";

private:
    void OnCreate() override;
    void OnFrame() override;
    void Show();

    /// Negative during the delay.
    float time = 0;
    Vector2 originalSize;
    Ref<SceneObject> explosion, dot;
};

/// A burst of that size with an `ImpactAnimation`, which leaves the picture `dot` behind.
ui::Builder BuildImpact(ui::Builder parent, Sprite burst, float size, Sprite dot = {});
