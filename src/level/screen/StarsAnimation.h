#pragma once

#include "engine/ui/Builder.h"

/// Lets the stars that are shown, which are its object's children, spring up one after another.
class StarsAnimation : public Component {
public:
    void SetStartPositionsAndRunAnimation(int starsCount);
    void RunNextStarAnimation();

    int starNumber = 0;
    float delay = 0.5f;
    /// Twistel shows only the stars that were won: x, y and the tilt of each.
    std::vector<Vector3> stars1, stars2, stars3;
};

/// Three empty places in an arc, and over them the child "Stars" with a `StarsAnimation` and three hidden stars. A star
/// that is shown is not seen until its animator gets the trigger "AnimateStar".
ui::Builder BuildStars(ui::Builder parent);
