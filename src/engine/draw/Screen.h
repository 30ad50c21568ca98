#pragma once

#include "engine/draw/DrawList.h"

namespace Screen {

/// In the device's own pixels.
Vector2 Size();

/// All there is to see now: backdrop canvases, then cameras, then the other canvases.
DrawList Draw();
Bitmap Capture();

}  // namespace Screen
