#pragma once

#include <memory>

#include "engine/Orientation.h"
#include "engine/scene/SceneObject.h"

class CameraFeed;

/// Turns and mirrors the image that shows a camera, by the screen's orientation and the player's preferences.
class ImageRotation : public Component {
public:
    void SetImageRotationZAxisPreference(int pref) { rotationZ = pref; }
    void SetImageRotationYAxisPreference(int pref) { rotationY = pref; }
    void SetCameraFrontFacing(bool front) { isCameraFrontFacing = front; }
    /// While that camera exists and does not play, the image stays as it is.
    void SetWebCamTextureReference(std::weak_ptr<const CameraFeed> camera) { cameraDevice = std::move(camera); }

    /// 0 or 1. Both are read from the preferences each time the image is shown.
    int rotationZ = 0;
    int rotationY = 0;
    bool isCameraFrontFacing = false;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::weak_ptr<const CameraFeed> cameraDevice;
    /// Degrees. A device that lies flat keeps the turn that it had.
    float screenTurn = 0;
};
