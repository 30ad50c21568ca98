#pragma once

#include "engine/draw/Graphic.h"

class Camera;

/// Turns what cameras and canvases show into the draw list of one picture.
class Composer {
public:
    explicit Composer(Vector2 pictureSize);

    void AddCanvas(const SceneObject& canvas);
    /// `pixels` is counted from the lower left corner.
    void AddView(const Camera& camera, const Rect& pixels, const SceneObject* subject = nullptr);

    DrawList list;

private:
    class WorldView;

    void AddWidget(const SceneObject& object, const DrawState& parent);

    DrawState picture;
};
