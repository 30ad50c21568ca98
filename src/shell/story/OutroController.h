#pragma once

#include "engine/media/VideoPlayer.h"

/// Leads from the closing film back to the world map.
class OutroController : public Component {
public:
    void BackToTheWorldMap();
    void Skip() { BackToTheWorldMap(); }
    void EndReached(VideoPlayer&) { BackToTheWorldMap(); }

    Ref<VideoPlayer> video;

private:
    void OnCreate() override;
};

/// Keeps its object's button locked until the last module is finished.
class UnlockOutroButton : public Component {
    void OnCreate() override;
};
