#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Direction.h"
#include "language/Orders.h"

/// A level's place in its edition. Both numbers count from 1.
struct LevelId {
    int module = 0;
    int level = 0;

    auto operator<=>(const LevelId&) const = default;
};

namespace Utils {

/// Quarter turns, clockwise, from where a character faces to where an order with that parameter looks.
extern const std::map<std::optional<Orders>, int> OrderDirectionParameterToInt;

/// "m01level02" for level 2 of module 1.
std::string GetSceneName(int moduleNumber, int levelNumber);
/// Nothing for a name that is not a level's.
std::optional<LevelId> ParseSceneName(std::string_view sceneName);

/// Maps from1..to1 onto from2..to2, without clamping. Both starts come before both ends.
constexpr float Remap(float value, float from1, float from2, float to1, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Easing curves, for t from 0 to 1.

constexpr float LinearWithBounds(float t, float lb, float ub) {
    return t < lb ? 0 : t > ub ? 1 : (t - lb) / (ub - lb);
}
constexpr float Hermit(float t) {
    return 3 * t * t - 2 * t * t * t;
}
constexpr float Parabola(float t) {
    return 2 * t - t * t;
}
constexpr float MixedParabola(float t) {
    return t < 0.1f ? 0 : t > 0.9f ? 1 : Parabola(t);
}
constexpr float Test1(float t) {
    return 0.375f * t + 0.625f * t * t;
}
constexpr float Test2(float t) {
    return 9.375f * t * t - 6.13f * t * t * t - 2.125f * t;
}
constexpr float Test3(float t) {
    return t < 0.3f ? 0 : t > 0.8f ? 1 : 6.4f * t - 4 * t * t - 1.3f;
}
constexpr float Test4(float t) {
    return t < 0.4f ? 0 : double(t) > 0.8 ? 1 : 2.5f * t - 1;
}

}  // namespace Utils

namespace StringHelper {

/// Splits in front of every capital from A to Z but a leading one.
std::vector<std::string> SplitCamelCase(std::string_view source);

}  // namespace StringHelper

namespace ApplicationUtils {

void Quit(int code = 0);

}  // namespace ApplicationUtils
