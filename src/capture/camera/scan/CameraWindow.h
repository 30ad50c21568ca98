#pragma once

#include "capture/camera/scan/CameraPreview.h"

/// Adds the hidden window "CameraPreview" and the preview of a function to a scene that plays a board. `mainPanel` is
/// the board's interface, which hides while either is open.
CameraPreview& BuildCameraWindow(ui::Builder canvas, ui::Builder mainPanel);

/// "ButtonPhoto", which opens the window.
ui::Builder BuildPhotoButton(ui::Builder parent, CameraPreview& camera);

/// Keeps a widget of the screen's own frame in the middle below the window's picture, whichever side that is on.
void PlaceBelowCameraPicture(ui::Builder widget);
