/*
 * Advances game and real time once a frame and deals out the fixed steps that fit into game time.
 * The `Time` functions reach the clock through the running engine and throw without one.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

void GameClock::Advance(float realSeconds) {
    realDelta = realSeconds;
    delta = realSeconds * scale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

bool GameClock::TakeFixedStep() {
    // fixedNow never passes now; the remainder carries over to later frames.
    if (fixedNow + Time::kFixedStep > now) return false;
    fixedNow += Time::kFixedStep;
    return true;
}

double Time::Now() {
    return Shared<GameClock>().now;
}

double Time::RealNow() {
    return Shared<GameClock>().realNow;
}

float Time::Delta() {
    return Shared<GameClock>().delta;
}

float Time::RealDelta() {
    return Shared<GameClock>().realDelta;
}

std::int64_t Time::FrameNumber() {
    return Shared<GameClock>().frame;
}

float Time::Scale() {
    return Shared<GameClock>().scale;
}

void Time::SetScale(float scale) {
    Shared<GameClock>().scale = scale;
}
