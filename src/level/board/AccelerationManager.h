#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

/// The speed-up button. The first image in or below its object shows the speed.
class AccelerationManager : public Component {
public:
    void ChangeTimeScale();
    void SetTimeScaleAndButton(size_t index);
    void ResetTimeScale();

    std::vector<float> TimeScales{1, 2, 3};
    std::vector<Sprite> ButtonSprites{"icons/speed-1", "icons/speed-2", "icons/speed-3"};

private:
    void OnDisable() override { ResetTimeScale(); }

    size_t currentIndex = 0;
};
