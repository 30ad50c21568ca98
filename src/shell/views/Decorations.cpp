/*
 * Gives scenery small movements of its own: floating, flying up and down, animations out of step,
 * and planets that lag behind the map. It also draws a line through an object's children.
 */
#include "shell/views/Decorations.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/draw/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"

void LevitationAnimation::Restart() {
    phi = startingPhi;
    // Moves by no time at all, just to show the starting phase at once.
    Advance(0);
}

void LevitationAnimation::OnFrame() {
    Advance(Time::Delta());
}

void LevitationAnimation::Advance(float seconds) {
    for (int axis = 0; axis < 2; ++axis) {
        // With a period of 4 seconds, one second adds 90 degrees. The remainder keeps the angle
        // small, so it loses no precision over a long run.
        phi[axis] = std::fmod(phi[axis] + seconds * 360 / period[axis], 360.0f);
        transform.localPosition[axis] = center[axis] + amplitude[axis] * std::sin(Radians(phi[axis]));
    }
}

void AnimationRandomizer::OnEnable() {
    auto* anim = object.TryGet<Animator>();
    if (!anim) return;
    Random& random = Engine::Current().random;
    anim->speed = random.Float(minSpeed, maxSpeed);
    // A random starting point as well as a random speed keeps equal objects from moving in step.
    anim->Play(anim->FirstClip(), random.Float());
}

void BatsFlyPositionPingPong::OnCreate() {
    Random& random = Engine::Current().random;
    StartPosition = transform.localPosition;
    FlyHeight = random.Float(FlyHeightMin, FlyHeightMax);
    Speed = random.Float(SpeedMin, SpeedMax);
}

void BatsFlyPositionPingPong::OnFrame() {
    // A height of 50 at speed 25 takes 2 seconds up and 2 down.
    transform.SetLocalPosition(StartPosition + Vector2(0, PingPong(float(Time::Now()) * Speed, FlyHeight)));
}

void PlanetParalaxEffect::OnFirstFrame() {
    // Without this, the first layout would pass for a movement of the map.
    ui::LayOutEverything();
    lastX = transform.Position().x;
}

void PlanetParalaxEffect::OnFrame() {
    const Vector2 position = transform.Position();
    // Rounding must not make a planet creep, and so be painted again, over a map that stands still.
    if (std::abs(position.x - lastX) < 0.01f) return;
    // Keeps a share of the shift: at a multiplier of 0.2, being carried from 100 to 110 leaves the
    // planet at 102.
    lastX += (position.x - lastX) * paralaxMultiplier;
    transform.SetPosition(Vector2(lastX, position.y));
}

void LineRendererPoints::OnCreate() {
    std::vector<Vector2>& points = object.Get<LineRenderer>().line.points;
    points.clear();
    for (const SceneObject* child : object.Children()) {
        // Positions are taken once, at creation; hidden children give no point.
        if (child->IsActive()) points.emplace_back(child->transform.localPosition);
    }
}
