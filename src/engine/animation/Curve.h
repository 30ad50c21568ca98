#pragma once

#include <initializer_list>
#include <vector>

#include "base/Geometry.h"

/// A smooth function through keys of (time, value), flat at its ends and at each peak, and constant beyond its keys.
class Curve {
public:
    /// Eases from 0 to 1.
    Curve() : Curve({{0, 0}, {1, 1}}) {}
    explicit Curve(std::vector<Vector2> keys) : keys(std::move(keys)) {}
    Curve(std::initializer_list<Vector2> keys) : keys(keys) {}

    float operator()(float time) const;

private:
    float SlopeAt(size_t index) const;

    std::vector<Vector2> keys;
};

/// A triangle wave that rises from 0 to `length` and falls back, as fast as `time` grows.
float PingPong(float time, float length);
/// `from`, moved towards `to` by at most `distance`.
Vector2 MoveTowards(Vector2 from, Vector2 to, float distance);

/// The point at `t`, from 0 to 1, of the arc from `from` to `to` that bends towards `control`.
inline Vector2 Bezier(Vector2 from, Vector2 control, Vector2 to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}
