#pragma once

#include "engine/draw/Camera.h"
#include "engine/ui/Graphics.h"

/// Dresses the level's interface in the look of the module's world.
class ImageChoosen : public Component {
public:
    void Init();
    /// The icon's name is a term, so that it can differ by language.
    void SetupCharacter();

    /// The look outside levels, counted from 1.
    int DefaultModuleNumber = 1;
    /// The chosen look, counted from 0.
    int moduleNumber = 0;

    /// The world's landmark, the disc behind it, and its host.
    Ref<ui::Image> GuiFrame;
    Ref<Graphic> GuiBgColor;
    Ref<ui::Image> GuiCharacterIcon;
    /// The main camera, unless another is given.
    Ref<Camera> mainCamera;

private:
    int ChooseLook() const;
};
