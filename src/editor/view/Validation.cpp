/*
 * Refreshes the editor view from the quest: its validation errors set the message and the error
 * marks, and the free cells decide which entries are disabled. HandlerLevelModified runs the
 * passes in order and raises OnLevelModified last, so listeners find the view already refreshed.
 */
#include "base/Log.h"
#include "editor/view/VEXOEdytorView.h"

using namespace QuestModel;

namespace LumaroEditor {

void VEXOEdytorView::HandlerLevelModified() {
    ShowFirstError();
    CheckPanelsState();
    OfferCommands();
    ShowMarkers();
    ColorBoard();
    ShowWhatCharactersStandOn();
    OnLevelModified.Raise();
}

void VEXOEdytorView::ShowFirstError() {
    const QuestErrorList errors = quest->GetValidationErrors();
    ClassFilter culprit;
    // Only the first error names a culprit; the next one shows once that is gone.
    if (!errors.empty()) {
        culprit = errors.front()->GetQuestMapObjectType().objectClass;
        ErrorMessage = "Vexo/Editor/Errors/" + GetFullClassName(*culprit);
    }
    ValidQuest = quest->IsValid();
    // The rules found a fault that they cannot name.
    if (!ValidQuest && errors.empty()) ErrorMessage = "UNKNOWN ERROR";
    for (const UIQuestMapItemGroupPtr& group : QuestMapItemObjects) {
        const auto& variants = group->ChildrenUIQuestMapItems;
        for (const UIQuestMapItemPtr& variant : variants) variant->HasError = variant->Type == culprit;
        group->HasError = std::ranges::any_of(variants, [](const auto& variant) { return variant->HasError.Get(); });
    }
}

void VEXOEdytorView::CheckPanelsState() {
    const Cells cells = FreeCellsFirst();
    // The group loop below reads these flags, so the entries are judged first, against the same
    // free cells.
    for (const UIQuestMapItemPtr& entry : GetEntries()) entry->IsDisabled = !CheckPosibleItemPlacement(*entry, cells);

    for (const UIQuestMapItemGroupPtr& group : QuestMapItemObjects) {
        if (group->IsSpacer()) continue;
        if (group->SelectedUIQuestMapItem.Get()->Type == ElementClass::Character)
            Log::Debug("Panel Check QuestMapCharacter");
        if (!group->SelectedUIQuestMapItem.Get()->IsDisabled) continue;
        const auto& variants = group->ChildrenUIQuestMapItems;
        const auto usable = std::ranges::find_if(variants, [](const auto& variant) { return !variant->IsDisabled; });
        // With variants A, B and C, where A and B are disabled and B is selected, C takes over.
        // When none is usable, the selection stays on the disabled one.
        if (usable != variants.end()) group->SelectedUIQuestMapItem = *usable;

        // The teacher chose what has run out: the next tap must not place something else instead.
        if (SelectedUIQuestMapItemGroup.Get() != group) continue;
        SelectedUIQuestMapItemGroup = nullptr;
        if (currentEditorMode == EditorMode::Place) ResumeTool();
    }
}

}  // namespace LumaroEditor
