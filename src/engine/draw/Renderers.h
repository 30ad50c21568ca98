#pragma once

#include "engine/draw/Graphic.h"

/// A picture in the world, with its pivot on the object's position.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Sorting sorting = {});

    void Draw(Pen& pen) override;
    /// In the object's own units.
    Rect LocalBounds() const;

    Sprite sprite;
    /// How many of the picture's units make one of the world's.
    float unitsPerTile = 100;
    bool flipX = false;
    /// With a size, the picture is stretched, sliced or tiled over a rectangle of that size around the position.
    std::optional<Vector2> size;
    PictureShape::Mode mode = PictureShape::Mode::Stretched;
    Insets border;
};

/// A rounded rectangle in the world, around the object's position.
class BoxRenderer : public Graphic {
public:
    BoxRenderer(Vector2 size, Color color, Sorting sorting = {});

    void Draw(Pen& pen) override { pen.Box(Rect::Around({}, size), color, shape); }

    Vector2 size;
    BoxShape shape;
};

/// A line or an outline with round ends, through points in the object's own units.
class LineRenderer : public Graphic {
public:
    void Draw(Pen& pen) override { pen.Line(color, line); }

    LineShape line;
};
