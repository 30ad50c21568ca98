#pragma once

/// An animation that the intro holds still while its panel is out of sight, and starts afresh when the panel comes.
class IntroAnimation {
public:
    virtual void Restart() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    ~IntroAnimation() = default;
};
