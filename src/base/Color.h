#pragma once

#include <cstdint>
#include <string_view>

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Reads "#rrggbb" or "#rrggbbaa", and throws on anything else.
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
    constexpr Color Lighter(float amount) const { return *this + (Color{1, 1, 1, a} - *this) * amount; }
    /// How bright the colour is to the eye, from 0 to 1.
    float Luminance() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The contrast of two colours, from 1 for equals to 21 for black and white.
float Contrast(Color first, Color second);
