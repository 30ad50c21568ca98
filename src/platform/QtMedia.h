#pragma once

#include "engine/media/FrameStream.h"
#include "engine/media/Sound.h"

/// Silent where the system has no output.
class QtSound : public SoundDevice {
public:
    std::unique_ptr<Voice> NewVoice() override;
};

class QtVideo : public VideoDevice {
public:
    std::unique_ptr<FrameStream> Open(const std::string& path) override;
};

class QtCameras : public CameraDevice {
public:
    std::vector<CameraInfo> Cameras() override;
    std::unique_ptr<FrameStream> Open(const std::string& name, Vector2Int size, int framesPerSecond) override;
};

/// A camera that shows a picture, a folder of pictures or a video. Throws a `FileError` when `path` is none of these.
std::shared_ptr<CameraDevice> StandInCamera(const std::string& path);
