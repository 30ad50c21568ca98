#pragma once

#include "engine/ui/Builder.h"
#include "language/MarkerProgram.h"

/// One of the photo tutorial's steps, which are siblings named "Scene1" to "Scene8". The last three lie over the real
/// screen, and go on when its own buttons are pressed: the camera's, the capture and the run.
class MakePhotoTutorialSceneController : public Component {
public:
    void LoadNextScene();
    void LoadPrevScene();
    void CancelTutorialFromScene();
    void LoadPrevSceneFromScene7();
    void LoadPrevSceneFromScene8();

    /// Whether it is start; step, 2; end.
    static bool CheckFirstProgram(const MarkerProgram& program);

    /// Paths of buttons that are active when the step is first shown; empty for none.
    std::string ButtonNextName, ButtonPrevName, ButtonDiscardName;
    /// Another way on, which the step lifts beside the photo button and which ends the tutorial.
    std::string ButtonAsideName;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<SceneObject> Bind(const std::string& path, void (MakePhotoTutorialSceneController::*action)(),
                          bool first = false);
    void ShowStep(int index);
    void TickDontShowAgain();
    void LiftButtons();
    void MoveButtonsToInitialPosition();
    void JudgeProgram();
    void FollowCameraWindow();

    Ref<SceneObject> ButtonNext, ButtonPrev, ButtonAside;
    /// Or else the other one pulses.
    bool glowNextButton = true;
    /// The buttons lifted over the shade, with the places that they came from.
    struct Lifted {
        Ref<SceneObject> button, parent;
        int siblingIndex = 0;
    };
    std::vector<Lifted> lifted;
};

/// Darkens the screen around some cells of the board.
class MakePhotoTutorialShadowController : public Component {
public:
    Ref<SceneObject> TopShadow, BottomShadow, LeftShadow, RightShadow;
    /// The upper left cell, and how many are lit.
    Vector2 startingPoint{1, 4};
    Vector2 size{3, 3};

private:
    void OnFrame() override;
};

/// Makes the photo tutorials of the first levels guide the player through the real camera window.
void RegisterPhotoTutorials();
