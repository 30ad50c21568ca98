/*
 * Carries out the editor's commands: changes to the selected object, link mode, the windows, and
 * sending the quest off to be played, saved or shared. Commands on the selection first check that
 * it is of a fitting kind and otherwise do nothing, so they can be called whatever is selected.
 * Those that change the map or an object finish with HandlerLevelModified, once the selection and
 * the map agree again.
 */
#include "base/Log.h"
#include "editor/view/VEXOEdytorView.h"
#include "quest/model/QuestMapObjects.h"
#include "sharing/library/QuestWindowsManager.h"
#include "shell/LoadingSceneManager.h"
#include "shell/audio/Audio.h"

using namespace QuestModel;

namespace LumaroEditor {

bool VEXOEdytorView::IsHero(const QuestMapObject& object) {
    return object.IsInstanceOf(ElementClass::Character, CharacterSlot::Main);
}

void VEXOEdytorView::RotateItemClick() {
    auto* turning = SelectedAs<RotateableQuestMapObject>();
    if (!turning) return;
    const std::string name = GetFullClassName(CurrentQuestMapObject.Get()->GetClass());
    // A quarter turn is preferred; the half turn is for objects that cannot make one.
    if (turning->CanRotateRight()) {
        turning->RotateRight();
        Log::Debug(name + "ROTATE RIGHT");
    } else if (turning->CanRotate180()) {
        turning->Rotate180();
        Log::Debug(name + "ROTATE 180");
    }
    HandlerLevelModified();
}

void VEXOEdytorView::FlipItemClick() {
    const ObjectPtr selected = CurrentQuestMapObject;
    if (selected && EditHelper::IsBigObject(selected->GetClass())) ReplaceSelected(EditHelper::Flip(*selected));
}

void VEXOEdytorView::ReplaceSelected(const std::optional<Placement>& placement) {
    // This copy keeps the old object alive after the map and the selection have dropped it.
    const ObjectPtr old = CurrentQuestMapObject;
    // The old object is still on the map during this check, so it is passed along. The placement
    // is read only once accepted, so Fits must refuse an empty one.
    if (!Fits(placement, old.get())) return;
    Map().RemoveObject(old);
    Map().AddObject(placement->position, placement->object);
    CurrentQuestMapObject = placement->object;
    HandlerLevelModified();
}

void VEXOEdytorView::DeleteItemClick() {
    // The copy matters: DeleteItem takes its argument by reference and clears the selection before
    // it has finished with it.
    if (const ObjectPtr selected = CurrentQuestMapObject) DeleteItem(selected);
}

void VEXOEdytorView::DeleteItem(const ObjectPtr& doomed) {
    // The hero cannot be deleted; a sound is the only answer.
    if (IsHero(*doomed)) return AudioManager::PlayBounce();
    CurrentQuestMapObject = nullptr;
    Map().RemoveObject(doomed);
    AudioManager::PlayButtonPop();
    HandlerLevelModified();
}

void VEXOEdytorView::SetActiveItemClick() {
    auto* running = SelectedAs<InitiallyActivableQuestMapObject>();
    if (!running) return;
    running->SetIsInitiallyActivated(!running->IsInitiallyActivated());
    HandlerLevelModified();
}

void VEXOEdytorView::ToggleCompletedItemClick() {
    auto* goal = SelectedAs<InitiallyCompletableQuestMapObject>();
    if (!goal || !goal->CanSetInitiallyCompletedState()) return;
    goal->SetIsInitiallyCompleted(!goal->IsInitiallyCompleted());
    HandlerLevelModified();
}

void VEXOEdytorView::EnableSelectOptionsMode() {
    if (!SelectedAs<QuestMapActivator>()) return;
    // With nothing on the map that a lever could drive, link mode is not entered.
    if (Map().FindObjectsOfClass<ActivatorAwareQuestMapObject>().empty()) return AudioManager::PlayResultLose();
    SetEditorMode(EditorMode::ConnectActivables);
}

void VEXOEdytorView::ToggleLink(Vector2Int cell) {
    const auto driven = Map().FindOneAtPosition<ActivatorAwareQuestMapObject>(cell);
    if (!driven) return;
    // The cast is unchecked and relies on EnableSelectOptionsMode, which enters link mode only
    // with an activator selected.
    const auto lever = std::static_pointer_cast<QuestMapActivator>(CurrentQuestMapObject.Get());
    // A second tap undoes the link. A link to another lever is replaced, since each driven object
    // has one activator.
    driven->SetActivator(driven->GetActivator() == lever ? nullptr : lever);
    HandlerLevelModified();
}

void VEXOEdytorView::DisableSelectOptionsMode() {
    if (currentEditorMode == EditorMode::ConnectActivables) MoveSelection(nullptr);
}

void VEXOEdytorView::HideContextMenu() {
    // A new flag for the context menu has to be added to this list, or it will stay set when the
    // menu is hidden.
    for (Bindable<bool>* flag : {&ItemContextMenuIsVisible, &SelectedItemIsRotateable, &SelectedItemCantRotate,
                                 &SelectedItemCanFlip, &SelectedItemCanResize, &SelectedItemCanActivate,
                                 &SelectedItemIsActivated, &SelectedItemCanChangeInitialState,
                                 &SelectedItemInitiallyCompleted, &SelectedItemCanAttachObject, &SelectedItemCanDelete})
        *flag = false;
}

void VEXOEdytorView::OpenQuestRequirements() {
    QuestRequirementsWindow->SetActive(true);
}

void VEXOEdytorView::CloseQuestRequirements() {
    QuestRequirementsWindow->SetActive(false);
}

void VEXOEdytorView::ToggleRequirements() {
    QuestRequirementsWindow->IsActive() ? CloseQuestRequirements() : OpenQuestRequirements();
}

void VEXOEdytorView::ShowTutorial() {
    TutorialWindow->SetActive(true);
}

void VEXOEdytorView::CloseTutorial() {
    TutorialWindow->SetActive(false);
}

void VEXOEdytorView::PlayCurrentQuest() {
    // Only playing asks for a valid quest here; saving and the QR code pass it on as it is.
    if (quest->IsValid()) LoadingSceneManager::instance()->LoadQuest(quest);
}

void VEXOEdytorView::SaveCurrentQuest() {
    questWindowsManager->ShowQuestSaveAsWindow(quest);
}

void VEXOEdytorView::GenerateQRforQuest() {
    questWindowsManager->ShowQuestQRCode(quest);
}

void VEXOEdytorView::ExitToMainMenu() {
    LoadingSceneManager::instance()->LoadMainMenu(0.1f);
}

}  // namespace LumaroEditor
