/*
 * Reads colours from hex text, and compares two colours by their luminance.
 */
#include "base/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

Color Color::Parse(std::string_view text) {
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        std::uint32_t value = 0;
        const char* end = text.data() + text.size();
        // The parse has to reach the end, or `#12g456`, where it stops at the g, would pass as a
        // colour.
        if (std::from_chars(text.data() + 1, end, value, 16).ptr == end) {
            // `#45b4ea80` splits into 45b4ea and an opacity of 128 / 255, about 0.5.
            return text.size() == 7 ? Hex(value) : Hex(value >> 8, float(value & 255) / 255);
        }
    }
    throw std::invalid_argument("Not a colour: " + std::string(text));
}

float Color::Luminance() const {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float Contrast(Color first, Color second) {
    // The 0.05 keeps black from causing a division by zero: white against black gives 1.05 / 0.05
    // = 21.
    const float a = first.Luminance() + 0.05f;
    const float b = second.Luminance() + 0.05f;
    return std::max(a, b) / std::min(a, b);
}
