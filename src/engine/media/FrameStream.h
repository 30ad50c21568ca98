#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/draw/Bitmap.h"

/// Moving pictures from a camera or a video, which run for as long as this object lives.
class FrameStream {
public:
    virtual ~FrameStream() = default;

    /// The newest frame, if one has come since the last call.
    virtual SharedBitmap TakeFrame() = 0;
    /// A video has played to its end, or the source has failed or been unplugged.
    virtual bool HasEnded() const = 0;
};

/// The device that plays video files. This form plays none.
class VideoDevice {
public:
    virtual ~VideoDevice() = default;
    /// Null when it cannot.
    virtual std::unique_ptr<FrameStream> Open(const std::string& /*path*/) { return nullptr; }
};

struct CameraInfo {
    std::string name;
    bool isFrontFacing = false;
};

/// The device that knows the cameras. This form has none.
class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    virtual std::vector<CameraInfo> Cameras() { return {}; }
    /// Null when there is no such camera. The frames have the size nearest to `size` that the camera offers.
    virtual std::unique_ptr<FrameStream> Open(const std::string& /*name*/, Vector2Int /*size*/,
                                              int /*framesPerSecond*/) {
        return nullptr;
    }
};

/// Pictures that stand in for a camera: each is shown for a while, and after the last the first comes again.
class PictureCamera : public CameraDevice {
public:
    std::vector<CameraInfo> Cameras() override;
    std::unique_ptr<FrameStream> Open(const std::string& name, Vector2Int size, int framesPerSecond) override;

    /// May be changed while the camera is open. With none, the camera is as if unplugged.
    std::vector<SharedBitmap> pictures;
    float secondsPerPicture = 1;
};
