/*
 * Makes a list of pictures act as a camera, working out from the time since opening both whether a
 * new frame is due and which picture it shows.
 */
#include "engine/media/FrameStream.h"

#include <utility>

#include "engine/Time.h"

namespace {

class PictureStream : public FrameStream {
public:
    PictureStream(const PictureCamera& camera, int framesPerSecond)
        : camera(camera), framesPerSecond(framesPerSecond) {}

    SharedBitmap TakeFrame() override {
        const double seconds = Time::RealNow() - start;
        const auto frame = std::int64_t(seconds * framesPerSecond);
        // At 30 frames a second, calls at 0.05 s and 0.06 s both fall in frame 1, so the second
        // gets null. An empty list returns here too, before the remainder below would divide by
        // zero.
        if (HasEnded() || std::exchange(lastFrame, frame) == frame) return nullptr;
        return camera.pictures[size_t(seconds / camera.secondsPerPicture) % camera.pictures.size()];
    }

    bool HasEnded() const override { return camera.pictures.empty(); }

private:
    // A reference, so changes to the pictures show at once; the camera must outlive the stream.
    const PictureCamera& camera;
    int framesPerSecond;
    double start = Time::RealNow();
    std::int64_t lastFrame = -1;
};

}  // namespace

std::vector<CameraInfo> PictureCamera::Cameras() {
    if (pictures.empty()) return {};
    return {{"Pictures"}};
}

std::unique_ptr<FrameStream> PictureCamera::Open(const std::string&, Vector2Int, int framesPerSecond) {
    if (pictures.empty()) return nullptr;
    return std::make_unique<PictureStream>(*this, framesPerSecond);
}
