#pragma once

#include "capture/camera/ImageRotation.h"
#include "capture/markers/Pixels.h"
#include "engine/media/CameraFeed.h"
#include "engine/ui/Builder.h"

/// Shows a camera in its object's image, as large as fits into the parent, and lets go of it when it is hidden.
class CameraPicture : public Component {
public:
    void Open(const CameraInfo& camera, Vector2Int requestedSize);
    void Close();
    void Play();
    /// The last picture stays on the screen.
    void Stop();

    /// False too when the camera could not be opened, or has been unplugged.
    bool IsPlaying() const { return feed && feed->IsPlaying(); }
    /// The picture that came in this frame of the game, if one did, as the marker library takes it.
    std::optional<Orvani::Markers::Pixels> NewFrame();
    ImageRotation& Rotation() const { return object.Get<ImageRotation>(); }

private:
    void OnLateFrame() override;
    void OnDisable() override { Close(); }

    void CalculatePreviewSize(Vector2 frameSize);

    std::shared_ptr<CameraFeed> feed;
    Orvani::Markers::BottomUpBuffer buffer;
};

/// Adds the widget "Preview" with a `CameraPicture`.
ui::Builder BuildCameraPicture(ui::Builder frame);
