#pragma once

#include "engine/media/FrameStream.h"

/// One camera, as a screen uses it.
class CameraFeed {
public:
    CameraFeed(std::string cameraName, Vector2Int requestedSize, int framesPerSecond = 30);

    static std::vector<CameraInfo> Cameras();

    void Play();
    void Stop() { stream.reset(); }
    /// False too when the camera could not be opened, or has been unplugged.
    bool IsPlaying() const { return stream && !stream->HasEnded(); }

    /// Whether `Frame` changed in this frame of the game.
    bool HasNewFrame();
    /// The newest picture, which stays after `Stop`; null before the first. Its size may change at any time.
    const SharedBitmap& Frame();

    const std::string cameraName;

private:
    void Poll();

    Vector2Int requestedSize;
    int framesPerSecond;
    std::unique_ptr<FrameStream> stream;
    SharedBitmap frame;
    std::int64_t polledAt = -1;
    bool isNew = false;
};
