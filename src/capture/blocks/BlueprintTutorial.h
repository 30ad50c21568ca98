#pragma once

#include "capture/blocks/DragController.h"
#include "engine/ui/Controls.h"

/// Shows the editor's hint and its tutorial until this device's player has seen them.
class BlueprintTutorial : public Corvel::CorvelBehaviour {
public:
    void StartTutorial();
    void ConsumeHint();
    /// Only at the tutorial's last step.
    void ConsumeTutorial();
    static void Reset();

    Ref<SceneObject> hintButton, tutorialStart, tutorialEnd;

private:
    void OnAwake() override;
};

/// While its object is shown, every change of the toggle shows one object and hides another.
class ChangeActiveStateOnClick : public Corvel::CorvelBehaviour {
public:
    Ref<ui::Toggle> Button;
    Ref<SceneObject> ActivateObject, DeactivateObject;

private:
    void OnAwake() override;
};

/// While its object is shown, shows one object and hides another when the editor's input is in certain states.
class ChangeActiveStateOnDrag : public Corvel::CorvelBehaviour {
public:
    Ref<DragController> dragController;
    /// Nothing happens until the input has left its state of rest.
    bool RequirePreviousDrag = false;
    DragController::State Activate = DragController::State::None;
    DragController::State Deactivate = DragController::State::None;
    Ref<SceneObject> ActivateObject, DeactivateObject;

private:
    void OnEnable() override { dragged = false; }
    void OnFrame() override;

    bool dragged = false;
};
