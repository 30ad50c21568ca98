#pragma once

#include <algorithm>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <string>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;

/// "(x, y)", as the logs write a cell.
std::string ToString(Vector2Int cell);

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `from` at 0 to `to` at 1, and no further than either.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// An upright rectangle, from its least corner to its greatest.
struct Rect {
    Vector2 min;
    Vector2 max;

    static Rect FromSize(Vector2 corner, Vector2 size) { return {corner, corner + size}; }
    static Rect Around(Vector2 centre, Vector2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Size() const { return max - min; }
    Vector2 Centre() const { return (min + max) / 2.0f; }
    /// The point at the given fractions of the width and the height.
    Vector2 At(Vector2 fractions) const { return min + Size() * fractions; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane that moves, turns and scales: where it takes the two unit vectors and the origin.
struct Affine {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin;

    static Affine Translation(Vector2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vector2 factors) { return {.x = {factors.x, 0}, .y = {0, factors.y}}; }
    /// Turns the x axis towards the y axis.
    static Affine Rotation(float degrees);

    Vector2 operator()(Vector2 point) const { return Direction(point) + origin; }
    Vector2 Direction(Vector2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    /// The least upright rectangle that holds the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// The mapping that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
    /// A mapping that flattens the plane has no inverse, and gives the identity.
    Affine Inverse() const;
    Vector2 Scale() const { return {glm::length(x), glm::length(y)}; }

    bool operator==(const Affine&) const = default;
};
