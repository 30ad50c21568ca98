#pragma once

#include "engine/scene/Component.h"

class Commander;

/// Draws an idle player's eye to its picture: after a pause it throbs, and then it wiggles. It holds still during a
/// run.
class WiggleAnimation : public Component {
public:
    float minPauseTime = 8;
    float pauseRange = 5;
    float glowDuration = 1.55f;
    float glowScaleRange = 0.3f;
    float wiggleDuration = 0.95f;
    /// In degrees.
    float rotateSpeed = 120;
    float maxAngle = 8;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    double startTime = 0;
    float pauseTime = 0;
    Ref<Commander> commander;
};
