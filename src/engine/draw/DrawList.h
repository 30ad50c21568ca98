#pragma once

#include <variant>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/text/Typesetting.h"

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vector2 Total() const { return {left + right, top + bottom}; }
    /// For a rectangle whose y points up.
    Rect Shrink(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }

    bool operator==(const Insets&) const = default;
};

struct PictureShape {
    enum class Mode { Stretched, Sliced, Tiled };

    Sprite sprite;
    Mode mode = Mode::Stretched;
    /// The edges of a sliced picture, in its own units, which keep their size.
    Insets border;
    /// How long one of the picture's units is, where it is sliced or tiled.
    float unit = 1;

    bool operator==(const PictureShape&) const = default;
};

struct BoxShape {
    float radius = 0;
    /// Drawn inside the box.
    float outlineWidth = 0;
    Color outlineColor;

    bool operator==(const BoxShape&) const = default;
};

struct TextShape {
    std::shared_ptr<const TextLayout> layout;

    bool operator==(const TextShape&) const = default;
};

struct LineShape {
    std::vector<Vector2> points;
    float width = 1;
    bool closed = false;
    /// The distance between the dots of a dotted line; 0 for a solid one.
    float dotSpacing = 0;
    Color fill = kClear;

    bool operator==(const LineShape&) const = default;
};

/// One thing to paint. Here y points down, as in a picture.
struct DrawItem {
    using Shape = std::variant<BoxShape, PictureShape, TextShape, LineShape>;

    /// Tells the item from all others, and stays the same from frame to frame.
    std::uintptr_t key = 0;
    Shape shape;
    /// The shape fills the rectangle from the origin to `size`, which `placement` takes to pixels.
    Vector2 size;
    Affine placement;
    Color color;
    float opacity = 1;
    /// The whole pixels that it may touch.
    Rect bounds;

    bool operator==(const DrawItem&) const = default;
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

/// A few rectangles, apart from each other, that hold every pixel in which two lists can differ.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after);
