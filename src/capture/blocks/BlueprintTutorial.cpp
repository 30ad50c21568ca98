/*
 * Shows the hint and the tutorial as long as their flags in Preferences are not 1. The Consume
 * methods hide a part and store its flag, while StartTutorial brings both back without touching
 * the flags. Between the first and last step, the ChangeActiveState components do the switching.
 */
#include "capture/blocks/BlueprintTutorial.h"

#include "engine/Preferences.h"

namespace {

constexpr const char* kHintKey = "BlueprintHintShown";
constexpr const char* kTutorialKey = "BlueprintTutorialShown";

void MarkAsShown(const char* key) {
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

}  // namespace

void BlueprintTutorial::OnAwake() {
    CorvelBehaviour::OnAwake();
    hintButton->SetActive(Preferences::GetInt(kHintKey) != 1);
    tutorialStart->SetActive(Preferences::GetInt(kTutorialKey) != 1);
}

void BlueprintTutorial::StartTutorial() {
    // Pressed while the help stands at its start already, the button puts it away, so that it never does nothing.
    if (tutorialStart->IsActive() && hintButton->IsActive()) return tutorialStart->SetActive(false);
    // Goes through all the steps, so that a tutorial left halfway starts again with just the first
    // one shown.
    for (SceneObject* step : tutorialStart->Parent()->Children()) step->SetActive(tutorialStart == step);
    hintButton->SetActive(true);
}

void BlueprintTutorial::ConsumeHint() {
    if (!hintButton->IsActive()) return;
    hintButton->SetActive(false);
    MarkAsShown(kHintKey);
}

void BlueprintTutorial::ConsumeTutorial() {
    // The run button calls this at any step; an unfinished tutorial must not be marked as shown.
    if (!tutorialEnd->IsActive()) return;
    ConsumeHint();
    tutorialEnd->SetActive(false);
    MarkAsShown(kTutorialKey);
}

void BlueprintTutorial::Reset() {
    Preferences::Delete(kHintKey);
    Preferences::Delete(kTutorialKey);
}

void ChangeActiveStateOnClick::OnAwake() {
    CorvelBehaviour::OnAwake();
    Button->onValueChanged.Add(*this, [this] {
        if (!IsActiveAndEnabled()) return;
        if (ActivateObject) ActivateObject->SetActive(true);
        if (DeactivateObject) DeactivateObject->SetActive(false);
    });
}

void ChangeActiveStateOnDrag::OnFrame() {
    if (!dragController) return;
    const DragController::State state = dragController->ControllerState;
    // Stays set until the object is enabled again. With RequirePreviousDrag, None counts only
    // after another state has been seen.
    dragged |= state != DragController::State::None;
    if (RequirePreviousDrag && !dragged) return;
    if (state == Activate && ActivateObject) ActivateObject->SetActive(true);
    if (state == Deactivate && DeactivateObject) DeactivateObject->SetActive(false);
}
