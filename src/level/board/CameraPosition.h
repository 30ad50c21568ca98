#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

/// Frames the board, whose tiles are under the object tagged "MapTiles", with the camera on its own object.
class CameraPosition : public Component {
public:
    void SetCameraPositionAndSize();

    /// Leaves room for the goals above the board.
    float cameraYAxisOffset = 0.5f;
    /// How much a board that is wider than the screen enlarges the view.
    float mapAspectRationModifier = 2.5f;
    /// By the number of rows, from 1.
    std::vector<float> cameraSizesPerMapHeight{3, 3, 3, 3, 3.6f, 4.3f, 4.9f, 5.5f, 5.9f};
    /// What the interface takes at the edges of the screen, in canvas units. A board that would reach under it is moved
    /// and shrunk into the rest.
    Insets keepClear;

private:
    void OnFirstFrame() override { SetCameraPositionAndSize(); }
    void OnLateFrame() override;
    void AvoidInterface(Vector2 board);

    Vector2 framedFor;
};
