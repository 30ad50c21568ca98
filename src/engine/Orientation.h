#pragma once

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The device that knows how the screen is held. This form is a desktop's, whose screen does not turn.
class OrientationDevice {
public:
    virtual ~OrientationDevice() = default;
    virtual ScreenOrientation Current() { return ScreenOrientation::LandscapeLeft; }
    /// A screen that is upright when this is forbidden turns to `LandscapeLeft`.
    virtual void AllowPortrait(bool /*isAllowed*/) {}
};
