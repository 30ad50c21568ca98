#pragma once

#include "engine/animation/Curve.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Graphics.h"

/// Switches between the board and the block editor, called blueprint mode. The screen fades while a frame with a still
/// picture of the board shrinks into the editor's corner. Each handler cuts short a transition that is under way.
class TransitionController : public Component {
public:
    void EnterBlueprintMode();
    void ExitBlueprintMode();
    void ExitBlueprintModeAndRun();

    Ref<SceneObject> MainWindow, BlueprintWindow;
    /// Its object's parent is the table.
    Ref<Camera> EditorCamera;
    Ref<ui::Image> Miniature, Screenshot;
    Ref<ui::Panel> Frame;
    Ref<SceneObject> BackButton;
    /// Widgets that only mark where the frame lies at either end, and the miniature within it in blueprint mode.
    Ref<SceneObject> FrameTarget, FullscreenTarget, MiniatureTarget;
    float animationTime = 0.4f;
    Curve curve;
    /// True from the press of the run button, and false when the run is about to start or has been called off.
    Event<bool> onRunPending;

private:
    void Begin(Routine transition);
    Routine EnterBlueprint();
    Routine ExitBlueprint();
    Routine ExitAndRun();

    void ShowEditor(bool isShown);
    /// 0 is the board's view, and 1 the editor's.
    void Blend(float blend);
    Bitmap PictureOfBoard() const;

    Ref<Camera> SceneCamera;
};
