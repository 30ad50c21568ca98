/*
 * Fits canvases to the screen and computes the short animations that modifiers apply while
 * drawing. The animations keep only a start time and derive their state from the real clock at
 * each `Modify`, so nothing has to advance them.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "engine/animation/Curve.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Theme.h"

namespace ui {

Canvas::Canvas(int sortingOrder) : Component(kRole), referenceSize(theme::kReferenceSize), sortingOrder(sortingOrder) {
    Roster<Canvas>::Join(*this);
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Vector2 ratio = Screen::Size() / referenceSize;
    return std::min(ratio.x, ratio.y);
}

// The scale is the smaller of the two ratios, so one axis may gain room: a reference of 1000 by
// 2000 on a screen of 1500 by 2000 gives a scale of 1 and a canvas of 1500 by 2000 units. A new
// `referenceSize` takes effect with the next call.
void Canvas::FitToScreen() {
    transform.scale = Vector2(ScaleFactor());
    transform.sizeDelta = Screen::Size() / ScaleFactor();
    transform.SetPosition(Screen::Size() / 2.0f);
}

std::vector<Canvas*> Canvas::BackToFront() {
    auto canvases = Roster<Canvas>::Active();
    // Stable, so canvases of equal order keep their order in the roster.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void PopIn::OnEnable() {
    shownAt = Time::RealNow();
}

void PopIn::Modify(DrawState& state) const {
    static const Curve size{{0, 0.85f}, {0.12f, 1.02f}, {0.2f, 1}};
    ScaleAboutCentre(state, size(float(Time::RealNow() - shownAt)));
}

void Nudge::Play() {
    playedAt = Time::RealNow();
}

bool Nudge::IsPlaying() const {
    return playedAt && Time::RealNow() - *playedAt < kSeconds;
}

void Nudge::Modify(DrawState& state) const {
    if (!IsPlaying()) return;
    // Three swings, each smaller than the last.
    constexpr float kReach = 18;
    constexpr int kSwings = 3;
    const float done = float(Time::RealNow() - *playedAt) / kSeconds;
    // A twelfth of the way through, the sine is 1 and the offset is 18 * 11/12 = 16.5; at the end
    // it has faded to 0, so the object does not jump.
    const float offset = kReach * (1 - done) * std::sin(done * kSwings * 2 * std::numbers::pi_v<float>);
    state.toPixels = state.toPixels * Affine::Translation({offset, 0});
}

void ScaleAboutCentre(DrawState& state, float factor) {
    if (factor == 1) return;
    Affine scaling = Affine::Scaling(Vector2(factor));
    // Keeps the centre in place: with a centre at 100 and a factor of 0.95, the origin is 5, and
    // 95 + 5 is 100 again.
    scaling.origin = state.rect.Centre() * (1 - factor);
    state.toPixels = state.toPixels * scaling;
}

}  // namespace ui
