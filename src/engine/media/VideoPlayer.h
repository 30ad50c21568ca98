#pragma once

#include "engine/media/FrameStream.h"
#include "engine/scene/Component.h"

/// Plays a video in its object's image, from the start, whenever it is enabled.
class VideoPlayer : public Component {
public:
    /// `file` lies below assets/.
    explicit VideoPlayer(std::string file) : file(std::move(file)) {}

    std::string file;
    /// Also raised for a video that cannot be played, so that nobody waits for ever.
    Event<VideoPlayer&> onEndReached;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { stream.reset(); }

    std::unique_ptr<FrameStream> stream;
    bool hasEnded = false;
};
