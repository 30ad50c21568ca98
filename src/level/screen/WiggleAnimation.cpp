/*
 * Cycles through a pause, a throb and a wiggle, told apart by the time since `startTime`. By
 * default the first cycle takes 8 + 1.55 + 0.95 = 10.5 seconds, and later pauses last 8 to 13.
 */
#include "level/screen/WiggleAnimation.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/animation/Curve.h"
#include "level/orders/Commander.h"

void WiggleAnimation::OnFirstFrame() {
    startTime = Time::Now();
    pauseTime = minPauseTime;
    commander = Commander::Find();
}

void WiggleAnimation::OnFrame() {
    // The clock runs on during a run; only the picture stops.
    if (commander && commander->isRunning) return;
    const auto now = float(Time::Now());
    const auto sincePause = float(Time::Now() - startTime) - pauseTime;
    if (sincePause <= 0) return;

    if (sincePause < glowDuration) {
        transform.scale = Vector2(1 + 2 * PingPong(now, glowScaleRange));
    } else if (sincePause <= glowDuration + wiggleDuration) {
        // The throb may end at any size, so the scale is eased back to 1 during the wiggle.
        transform.scale = Lerp(transform.scale, Vector2(1), 10 * Time::Delta());
        transform.rotation = -PingPong(now * rotateSpeed, maxAngle);
    } else {
        startTime = Time::Now();
        pauseTime = minPauseTime + Engine::Current().random.Float(0, pauseRange);
    }
}
