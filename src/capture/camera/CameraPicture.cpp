/*
 * Keeps a camera feed, copies its new frames into the object's image, and hands them to the marker
 * code on request through NewFrame. Open replaces any earlier feed, and Close, which also runs on
 * disabling, drops the feed and the picture.
 */
#include "capture/camera/CameraPicture.h"

#include <cmath>

void CameraPicture::Open(const CameraInfo& camera, Vector2Int requestedSize) {
    Close();
    feed = std::make_shared<CameraFeed>(camera.name, requestedSize);
    Rotation().SetCameraFrontFacing(camera.isFrontFacing);
    Rotation().SetWebCamTextureReference(feed);
    Play();
}

void CameraPicture::Close() {
    feed.reset();
    object.Get<ui::Image>().sprite = {};
}

void CameraPicture::Play() {
    if (feed) feed->Play();
}

void CameraPicture::Stop() {
    if (feed) feed->Stop();
}

std::optional<Orvani::Markers::Pixels> CameraPicture::NewFrame() {
    if (!feed || !feed->HasNewFrame()) return std::nullopt;
    const Bitmap& frame = *feed->Frame();
    return buffer.Fill({frame.rgba, frame.width, frame.height});
}

void CameraPicture::OnLateFrame() {
    Sprite& shown = object.Get<ui::Image>().sprite;
    // Empty frames are passed over, so the last picture stays and the preview never divides by a
    // size of zero on their account.
    if (feed && feed->HasNewFrame() && !feed->Frame()->IsEmpty()) shown = feed->Frame();
    if (shown) CalculatePreviewSize(shown.Size());
}

void CameraPicture::CalculatePreviewSize(Vector2 frameSize) {
    Vector2 room = object.Parent()->transform.Size();
    // A quarter turn swaps the sides of the room. A 640 by 480 frame turned by 90 degrees in a
    // room of 1080 by 1920 is scaled by 2.25 to 1440 by 1080, which then stands upright and fills
    // the width.
    if (std::fmod(transform.rotation, 180.0f) != 0) std::swap(room.x, room.y);
    transform.sizeDelta = frameSize * std::min(room.x / frameSize.x, room.y / frameSize.y);
}

ui::Builder BuildCameraPicture(ui::Builder frame) {
    return frame.Image("Preview").Size(0).With([](ui::Builder& image) {
        image.Add<ImageRotation>();
        image.Add<CameraPicture>();
    });
}
