/*
 * Reads preferences that may be unset or out of date and yields a usable value: a camera that
 * exists now, or one of the two line orders.
 */
#include "capture/camera/CameraPreferences.h"

#include "engine/Preferences.h"
#include "engine/media/CameraFeed.h"

std::optional<CameraInfo> CameraPreferences::PreferredCamera() {
    const std::vector<CameraInfo> cameras = CameraFeed::Cameras();
    if (cameras.empty()) return std::nullopt;
    const int index = Preferences::GetInt(CAMERA_INDEX_USER_PREF);
    // With two cameras, a stored -1 or 2 gives camera 0.
    return cameras[index >= 0 && index < std::ssize(cameras) ? size_t(index) : 0];
}

Orvani::Markers::LineOrder CameraPreferences::CalibratedLineOrder() {
    using enum Orvani::Markers::LineOrder;
    return Preferences::GetInt(CalibrationResultKey, int(BottomTop)) == int(TopBottom) ? TopBottom : BottomTop;
}
