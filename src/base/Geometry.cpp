/*
 * Prints grid cells and does the longer affine arithmetic: turning, bounding and inverting.
 */
#include "base/Geometry.h"

#include <cmath>

std::string ToString(Vector2Int cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

Affine Affine::Rotation(float degrees) {
    // Quarter turns come out exact, so that turned tiles still lie on whole pixels.
    const bool quarterTurn = std::fmod(degrees, 90.0f) == 0;
    const auto exact = [&](float value) { return quarterTurn ? std::round(value) : value; };
    // At 90 degrees the computed cosine is a tiny non-zero number, which rounds to 0.
    const float cosine = exact(std::cos(Radians(degrees)));
    const float sine = exact(std::sin(Radians(degrees)));
    return {.x = {cosine, sine}, .y = {-sine, cosine}};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 half = rect.Size() / 2.0f;
    // Half the image's extent on each axis, with absolute values so that negative components still
    // widen it. A 4 by 2 rectangle turned by 90 degrees has half (2, 1) and reach (1, 2).
    const Vector2 reach{std::abs(x.x) * half.x + std::abs(y.x) * half.y,
                        std::abs(x.y) * half.x + std::abs(y.y) * half.y};
    const Vector2 centre = (*this)(rect.Centre());
    return {centre - reach, centre + reach};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0) return {};
    Affine inverse{.x = Vector2(y.y, -x.y) / determinant, .y = Vector2(-y.x, x.x) / determinant};
    // Needs the inverted axes set above, which Direction reads.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
