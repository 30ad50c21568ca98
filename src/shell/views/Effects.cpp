/*
 * Moves, scales and fades widgets a little each frame. PeriodicEffect keeps the clock and splits a
 * frame between work and rest, handing the seconds to Advance or Rest, which the pulse and the
 * vibration fill in. ImpactAnimation has a clock of its own and derives its whole look from it in
 * Show.
 */
#include "shell/views/Effects.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/animation/Curve.h"

void PeriodicEffect::Restart() {
    isActive = startingIsActive;
    time = startingTime;
}

void PeriodicEffect::OnFrame() {
    if (isActive && inactiveDuration <= 0) return Advance(Time::Delta());

    time += Time::Delta();
    // With an activeDuration of 1 and time at 0.98, a frame of 0.05 overshoots by 0.03. Rest hears
    // of 0.02 seconds worked, and the 0.03 count towards the rest, so the turns do not drift.
    const float overshoot = time - (isActive ? activeDuration : inactiveDuration);
    if (overshoot < 0) {
        if (isActive) Advance(Time::Delta());
        return;
    }
    isActive = !isActive;
    time = overshoot;
    isActive ? Advance(overshoot) : Rest(Time::Delta() - overshoot);
}

void PulseAnimation::Restart() {
    PeriodicEffect::Restart();
    phi = startingPhi;
    Advance(0);
}

void PulseAnimation::Advance(float seconds) {
    for (int axis = 0; axis < 2; ++axis) {
        phi[axis] = std::fmod(phi[axis] + 360 * seconds / period[axis], 360.0f);
        transform.scale[axis] = 1 + amplitude[axis] * std::sin(Radians(phi[axis]));
    }
}

void VibrationAnimation::Restart() {
    PeriodicEffect::Restart();
    // Taken once: a restart in mid-shake would otherwise make the displaced position the new home.
    if (!originalPosition) originalPosition = transform.localPosition;
    transform.SetLocalPosition(*originalPosition);
    PickTarget();
}

void VibrationAnimation::PickTarget() {
    Random& random = Engine::Current().random;
    // The root spreads the targets evenly over the disc, where a plain radius would crowd them at
    // its centre.
    const float radius = std::sqrt(random.Float());
    targetPosition = *originalPosition + amplitude * Affine::Rotation(random.Float(0, 360))({radius, 0});
}

void VibrationAnimation::Advance(float seconds) {
    const Vector2 position = transform.localPosition;
    const float reach = (activeDuration - time) * speed;
    // Turns home while the way back still fits into the turn: at speed 100 with 0.2 seconds left,
    // from 20 units away.
    if (inactiveDuration > 0 && reach <= glm::distance(position, *originalPosition)) targetPosition = *originalPosition;

    const Vector2 next = MoveTowards(position, targetPosition, speed * seconds);
    transform.SetLocalPosition(next);
    if (next == targetPosition) PickTarget();
}

void ImpactAnimation::OnCreate() {
    explosion = object.Child(explosionName);
    dot = object.Child(dotName);
    originalSize = explosion->transform.sizeDelta;
    Restart();
}

void ImpactAnimation::Restart() {
    time = -delayDuration;
    if (explosion) Show();
}

void ImpactAnimation::OnFrame() {
    time += Time::Delta();
    Show();
}

void ImpactAnimation::Show() {
    // The delay's negative time clamps to 0, which hides both children. At 0.5 the burst has 1.41
    // times its size with the default amplitude, is still opaque, and the dot appears; at 0.75 its
    // alpha is 0.5.
    const float progress = Clamp01(time / duration);
    explosion->SetActive(progress > 0 && progress < 1);
    explosion->transform.sizeDelta = originalSize * amplitude * std::sin(progress * kPi / 2);
    explosion->Get<Graphic>().color.a = std::min(1.0f, 2 - 2 * progress);
    dot->SetActive(progress >= 0.5f);
}

ui::Builder BuildImpact(ui::Builder parent, Sprite burst, float size, Sprite dot) {
    return parent.Group("Impact", [&](ui::Builder& impact) {
        impact.Size(size).Add<ImpactAnimation>();
        impact.Image("Explosion", std::move(burst)).Size(size);
        impact.Image("Dot", std::move(dot)).Size(size / 2);
    });
}
