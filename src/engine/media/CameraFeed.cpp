/*
 * Opens a camera and fetches at most one picture from it per game frame, keeping the last one.
 * Both readers poll first, so they may be called in either order.
 */
#include "engine/media/CameraFeed.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Time.h"

CameraFeed::CameraFeed(std::string cameraName, Vector2Int requestedSize, int framesPerSecond)
    : cameraName(std::move(cameraName)), requestedSize(requestedSize), framesPerSecond(framesPerSecond) {}

std::vector<CameraInfo> CameraFeed::Cameras() {
    return Device<CameraDevice>().Cameras();
}

void CameraFeed::Play() {
    if (!IsPlaying()) stream = Device<CameraDevice>().Open(cameraName, requestedSize, framesPerSecond);
}

bool CameraFeed::HasNewFrame() {
    Poll();
    return isNew;
}

const SharedBitmap& CameraFeed::Frame() {
    Poll();
    return frame;
}

void CameraFeed::Poll() {
    // The stream gives each picture once, so a second fetch in the same game frame could turn
    // `isNew` false again.
    if (std::exchange(polledAt, Time::FrameNumber()) == Time::FrameNumber()) return;
    SharedBitmap next = stream ? stream->TakeFrame() : nullptr;
    isNew = next != nullptr;
    if (isNew) frame = std::move(next);
}
