#pragma once

#include "engine/draw/Graphic.h"
#include "engine/scene/Collider.h"

/// Shows everything that is not under a canvas, seen straight along z from its object's position.
class Camera : public Component {
public:
    Camera();

    /// The active camera on an object tagged "MainCamera".
    static Ref<Camera> Main();

    /// Screen points are pixels from the lower left corner; viewport points go from 0 to 1 across the camera's view.
    Vector2 WorldToScreen(Vector2 point) const { return ViewOnto(ScreenRect())(point); }
    Vector2 ScreenToWorld(Vector2 point) const { return ViewOnto(ScreenRect()).Inverse()(point); }
    Vector2 WorldToViewport(Vector2 point) const;
    Vector2 ViewportToWorld(Vector2 point) const { return ScreenToWorld(ScreenRect().At(point)); }
    Ray ScreenPointToRay(Vector2 point) const { return {{ScreenToWorld(point), transform.Position().z}}; }
    Rect ScreenRect() const;
    float Aspect() const { return ScreenRect().Width() / ScreenRect().Height(); }

    /// Moves and zooms so that `area` of the world is as large as it can be within `screenArea`.
    void Frame(const Rect& area, const Rect& screenArea);

    /// What it sees, as a picture of its own; also while it is disabled. With `subject`, of that object's tree alone.
    Bitmap Render(Vector2Int size, const SceneObject* subject = nullptr) const;
    /// From the world to pixels, for a view that fills `pixels`; y points up in both.
    Affine ViewOnto(const Rect& pixels) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Its part of the screen, in fractions.
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask layers = kAllLayers;
    /// It sees what lies between these distances along z.
    float nearDistance = -1000;
    float farDistance = 1000;
    Color background = kClear;
    /// Cameras of a greater depth are drawn on top.
    int depth = 0;
};
