#include "engine/draw/Graphic.h"

#include <cmath>

namespace {

/// Accents, outlines and the tails of letters reach this far beyond a text's lines.
constexpr float kTextOverhang = 12;

Rect WholePixelsAround(const Rect& rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

Rect NearestPixels(const Rect& rect) {
    return {{std::round(rect.min.x), std::round(rect.min.y)}, {std::round(rect.max.x), std::round(rect.max.y)}};
}

bool LiesSquare(const Affine& mapping) {
    return (mapping.x.y == 0 && mapping.y.x == 0) || (mapping.x.x == 0 && mapping.y.y == 0);
}

}  // namespace

Pen::Pen(DrawList& list, const DrawState& state, const Component& source)
    : state(state), list(list), nextKey(reinterpret_cast<std::uintptr_t>(&source)) {}

void Pen::Box(const Rect& rect, Color color, BoxShape shape) {
    if (color.a > 0 || shape.outlineWidth > 0) Add(rect, color, shape);
}

void Pen::Picture(const Rect& rect, Color tint, PictureShape shape) {
    if (tint.a > 0 && shape.sprite.Size().x > 0) Add(rect, tint, std::move(shape));
}

void Pen::Text(Vector2 upperLeft, Color color, std::shared_ptr<const TextLayout> layout) {
    const Rect rect = Rect::FromSize(upperLeft - Vector2(0, layout->size.y), layout->size);
    Add(rect, color, TextShape{std::move(layout)}, kTextOverhang);
}

void Pen::Line(Color color, LineShape shape) {
    if (shape.points.size() < 2) return;
    Rect rect{shape.points.front(), shape.points.front()};
    for (const Vector2& point : shape.points) rect = rect.Union({point, point});
    rect = rect.Grown(shape.width);
    for (Vector2& point : shape.points) point = {point.x - rect.min.x, rect.max.y - point.y};
    Add(rect, color, std::move(shape));
}

void Pen::Flood(Color color) {
    const Affine own = std::exchange(state.toPixels, {});
    Box(state.clip, color);
    state.toPixels = own;
}

void Pen::ClipTo(const Rect& rect) {
    state.clip = state.clip.Intersection(state.toPixels.Bounds(rect));
}

void Pen::Add(const Rect& rect, Color color, DrawItem::Shape shape, float overhang) {
    const std::uintptr_t key = nextKey++;
    const Affine fromPicture{.y = {0, -1}, .origin = {rect.min.x, rect.max.y}};
    const Rect own{{}, rect.Size()};
    Affine placement = state.toPixels * fromPicture;
    if (std::holds_alternative<PictureShape>(shape) && LiesSquare(placement)) {
        // Such a picture is painted from the nearest whole pixel. Put it there already, so that one which has moved by
        // less than a pixel is the same item as before, and nothing is painted again.
        const Vector2 corner = placement.Bounds(own).min;
        placement.origin += Vector2(std::round(corner.x), std::round(corner.y)) - corner;
    }
    // Pictures are painted on whole pixels, which can carry them up to two pixels beyond their exact place.
    const Rect reach = WholePixelsAround(placement.Bounds(own.Grown(overhang)).Grown(2));
    const Rect bounds = reach.Intersection(NearestPixels(state.clip));
    if (rect.IsEmpty() || bounds.IsEmpty() || state.opacity <= 0) return;
    list.push_back({key, std::move(shape), rect.Size(), placement, color, state.opacity, bounds});
}
