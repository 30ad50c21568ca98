/*
 * Supplies the shapes and sizes that the world's renderers hand to the pen.
 */
#include "engine/draw/Renderers.h"

SpriteRenderer::SpriteRenderer(Sprite sprite, Sorting sorting) : sprite(std::move(sprite)) {
    this->sorting = sorting;
}

void SpriteRenderer::Draw(Pen& pen) {
    // Mirrors about the pivot, in the pen's own state, so children are not flipped.
    if (flipX) pen.state.toPixels.x *= -1;
    pen.Picture(LocalBounds(), color, {sprite, mode, border, 1 / unitsPerTile});
}

Rect SpriteRenderer::LocalBounds() const {
    if (size) return Rect::Around({}, *size);
    const Sprite::Shape shape = sprite.GetShape();
    // The pivot counts down from the top, but y points up here. A 100 by 100 picture with its
    // pivot at (50, 100) and 100 units per tile starts at (-0.5, 0), standing on the position.
    return Rect::FromSize(Vector2(-shape.pivot.x, shape.pivot.y - shape.size.y) / unitsPerTile,
                          shape.size / unitsPerTile);
}

BoxRenderer::BoxRenderer(Vector2 size, Color color, Sorting sorting) : size(size) {
    this->color = color;
    this->sorting = sorting;
}
