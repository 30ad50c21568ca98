#pragma once

#include "engine/HostSystem.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/framework/CorvelBehaviour.h"

/// Gives its object's aspect ratio fitter the proportions of the screen.
class ScreenAspectRatio : public Component {
    void OnFrame() override;
};

/// Narrows its object's camera to 16:10, with bands at the sides or above and below, for the screen as it is at first.
class CameraAspect : public Component {
    void OnFirstFrame() override;
};

/// Makes its widget as wide, or as high, as its first child is drawn.
class FitParentToChild : public Component {
public:
    FitParentToChild(bool X, bool Y) : X(X), Y(Y) {}

    bool X;
    bool Y;

private:
    void OnLateFrame() override;
};

/// Lines up its children, pictures of one width, to the right of its position.
class Layout3D : public Component {
public:
    /// The gap after the first child.
    float Spacing = 0;

private:
    void OnFrame() override;
};

/// An image with the colours for its two states.
struct ActiveInactiveColorSet {
    void Show(bool isActive) const { Image->color = isActive ? EnabledColor : DisabledColor; }

    Ref<Graphic> Image;
    Color DisabledColor;
    Color EnabledColor;
};

/// A click on its object switches every toggle of these groups off.
class DisableToggle : public Component, public PressHandler {
public:
    std::vector<Ref<ui::ToggleGroup>> toggles;

private:
    void OnPointerClick(const PointerEvent&) override;
};

/// Shows its object on the listed platforms, and hides it on all others.
class PlatformObjectSwitch : public Corvel::CorvelBehaviour {
public:
    std::vector<RuntimePlatform> EnableOn;

private:
    void OnAwake() override;
};
