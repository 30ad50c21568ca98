#pragma once

#include <optional>

#include "engine/media/FrameStream.h"
#include "markers/Types.h"

/// Which camera the player has chosen, and how its picture is turned.
namespace CameraPreferences {

/// 1 mirrors the picture about the vertical axis.
inline constexpr const char* CAMERA_ROT_Y_USER_PREF = "CameraRotationAxisY";
/// 1 turns the picture upside down.
inline constexpr const char* CAMERA_ROT_Z_USER_PREF = "CameraViewRotation";
/// For information only: cameras are opened by index.
inline constexpr const char* CAMERA_NAME_USER_PREF = "DeviceName";
/// -1 when there was no camera to choose.
inline constexpr const char* CAMERA_INDEX_USER_PREF = "DeviceIndex";
/// The `LineOrder` that calibration found.
inline constexpr const char* CalibrationResultKey = "CalibrationResult";

/// The chosen camera, or else the first; nothing when there is none.
std::optional<CameraInfo> PreferredCamera();

/// That of a plain camera, unless calibration has stored the other one.
Orvani::Markers::LineOrder CalibratedLineOrder();

}  // namespace CameraPreferences
