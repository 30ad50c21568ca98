/*
 * Loads the two preferences on being shown, and each frame combines them with the screen's
 * orientation and the camera's facing into one rotation and one sign of the x scale. The setters
 * change the same fields, until the next showing loads them again.
 */
#include "capture/camera/ImageRotation.h"

#include <cmath>

#include "capture/camera/CameraPreferences.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/media/CameraFeed.h"

namespace {

constexpr std::pair<ScreenOrientation, float> kTurns[] = {{ScreenOrientation::Portrait, 270},
                                                          {ScreenOrientation::PortraitUpsideDown, 90},
                                                          {ScreenOrientation::LandscapeLeft, 0},
                                                          {ScreenOrientation::LandscapeRight, 180}};

}  // namespace

void ImageRotation::OnEnable() {
    rotationZ = Preferences::GetInt(CameraPreferences::CAMERA_ROT_Z_USER_PREF);
    rotationY = Preferences::GetInt(CameraPreferences::CAMERA_ROT_Y_USER_PREF);
}

void ImageRotation::OnFrame() {
    if (const auto camera = cameraDevice.lock(); camera && !camera->IsPlaying()) return;
    for (const auto& [orientation, degrees] : kTurns) {
        if (orientation == Device<OrientationDevice>().Current()) screenTurn = degrees;
    }
    // With a screen turn of 270 and rotationZ 1 this is 450, which ends as 90, or as 720 - 450 =
    // 270 when mirrored.
    const float turn = screenTurn + (rotationZ == 1 ? 180 : 0);
    const bool isMirrored = rotationY == 1;
    // The player's mirror acts on the turned picture, while a transform mirrors first: so it turns the other way.
    transform.rotation = std::fmod(isMirrored ? 720 - turn : turn, 360.0f);
    // Only the sign is set, so repeating it each frame does not flip the image back. A front
    // camera and the player's mirror cancel out.
    transform.scale.x = std::copysign(transform.scale.x, isMirrored != isCameraFrontFacing ? -1.0f : 1.0f);
}
