/*
 * Evaluates a cubic between neighbouring keys, with slopes chosen so that the curve does not
 * overshoot them, and adds two small motion helpers. Keys must be in ascending order of x.
 */
#include "engine/animation/Curve.h"

#include <cmath>

float Curve::operator()(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // The returns above leave a time strictly between the first and last key, so the search ends
    // inside the list and span.x is above 0.
    size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vector2 span = keys[next] - keys[next - 1];
    const float t = (time - keys[next - 1].x) / span.x;
    const float rest = 1 - t;
    return keys[next - 1].y + span.y * t * t * (3 - 2 * t) +
           span.x * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const Vector2 before = keys[index] - keys[index - 1];
    const Vector2 after = keys[index + 1] - keys[index];
    // A peak, a dip or a level stretch gets slope 0, which also keeps zero out of the divisions
    // below. Slopes of 1 and 3 over equal spans give 1.5.
    if (before.y * after.y <= 0) return 0;
    // The harmonic mean of the two slopes never overshoots a key.
    return 2 / (before.x / before.y + after.x / after.y);
}

float PingPong(float time, float length) {
    // With length 2, time 3 gives 2 - |3 - 2| = 1, on the way down.
    return length > 0 ? length - std::abs(std::fmod(std::abs(time), 2 * length) - length) : 0;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float distance) {
    const float remaining = glm::distance(from, to);
    return remaining <= distance ? to : from + (to - from) * (distance / remaining);
}
