#pragma once

#include <limits>
#include <optional>

#include "base/Geometry.h"

class SceneObject;

/// How a widget wants to be sized by the layouts.
struct Sizing {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// Along these axes the widget is as large as its content, not `sizeDelta`.
    bool fitsWidth = false;
    bool fitsHeight = false;
    Vector2 min;
    Vector2 max{kUnlimited, kUnlimited};
    /// Its share of the room that is left over, or lacking, along its row or column.
    float grow = 0;
    /// It keeps its own anchors although its parent has a layout.
    bool floats = false;
};

/// Where an object is. y points up and z away from the viewer. On a board one unit is a tile; under a canvas the
/// world is the screen, in pixels from its lower left corner.
///
/// Every object also has a rectangle, which is a mere point unless it is a widget. The anchors are fractions of the
/// parent's rectangle: where they coincide the size is `sizeDelta`, and where they are apart it stretches with the
/// parent. The pivot is the point of the rectangle that `localPosition` places, and that it turns and scales about.
class Transform {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    Transform(const Transform&) = delete;

    /// From the anchors, or from the place that the parent's layout gave.
    Vector3 localPosition;
    /// Degrees, counter-clockwise.
    float rotation = 0;
    Vector2 scale{1, 1};

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta;
    Sizing sizing;

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    /// These two keep z.
    void SetPosition(Vector2 position);
    void SetLocalPosition(Vector2 position) { localPosition = {position, localPosition.z}; }

    Vector2 Size() const;
    /// The rectangle, with the pivot at the origin.
    Rect LocalRect() const { return RectOf(Size()); }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    /// Fills the parent, less a margin on every side.
    void Stretch(float margin = 0);
    /// How far the lower left and the upper right corner lie from their anchors.
    Rect Offsets() const;
    void SetOffsets(Rect offsets);

    Affine ToWorld() const;
    Vector2 WorldToLocal(Vector2 point) const { return ToWorld().Inverse()(point); }

    // For walks down the tree, which know the parent's rectangle already.
    Rect RectWithin(const Rect& parentRect) const;
    Affine ToParent(const Rect& parentRect) const;

    // Written by the layouts.
    std::optional<Rect> slot;
    Vector2 contentSize;

    SceneObject& object;

private:
    Rect RectOf(Vector2 size) const { return Rect::FromSize(-pivot * size, size); }
    Rect ParentRect() const;
};
