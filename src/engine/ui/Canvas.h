#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/input/Pointer.h"

namespace ui {

/// The root of a tree of widgets. It covers the screen, scaled so that `referenceSize` just fits.
class Canvas : public Component {
public:
    static constexpr Role kRole = Role::Canvas;

    explicit Canvas(int sortingOrder = 0);

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    void FitToScreen();
    static std::vector<Canvas*> BackToFront();

    Vector2 referenceSize;
    int sortingOrder;
    /// It lies behind what the cameras show.
    bool isBackdrop = false;
};

/// Fades, or switches off, all the widgets below it.
class CanvasGroup : public Modifier {
public:
    void Modify(DrawState& state) const override { state.opacity *= alpha; }
    bool Admits(Vector2, const Rect&) const override { return blocksPointer; }

    float alpha = 1;
    bool interactable = true;
    /// Without it, pointers pass through to what lies behind.
    bool blocksPointer = true;
};

/// Nothing below it is seen or hit outside its rectangle.
class Clip : public Modifier {
public:
    void Modify(DrawState& state) const override {
        state.clip = state.clip.Intersection(state.toPixels.Bounds(state.rect));
    }
    bool Admits(Vector2 point, const Rect& rect) const override { return rect.Contains(point); }
};

/// Its object springs into view whenever it is shown.
class PopIn : public Modifier {
public:
    void Modify(DrawState& state) const override;

private:
    void OnEnable() override;

    double shownAt = 0;
};

/// Shakes its object side to side for a moment when it is played: the sign that the screen waits for something else.
class Nudge : public Modifier {
public:
    static constexpr float kSeconds = 0.5f;

    void Play();
    bool IsPlaying() const;
    void Modify(DrawState& state) const override;

private:
    void OnDisable() override { playedAt.reset(); }

    std::optional<double> playedAt;
};

/// Hears the taps that land on its object and on none of the controls above it, such as those on a tutorial's shade,
/// and nudges what the tutorial waits for.
class StrayTaps : public Component, public PressHandler {
public:
    Ref<Nudge> nudged;

private:
    void OnPointerClick(const PointerEvent&) override {
        if (nudged) nudged->Play();
    }
};

/// Scales a drawing about the middle of its rectangle.
void ScaleAboutCentre(DrawState& state, float factor);

}  // namespace ui
