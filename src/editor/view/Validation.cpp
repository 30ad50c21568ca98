#include "editor/view/VEXOEdytorView.h"

using namespace QuestModel;

namespace LumaroEditor {

void VEXOEdytorView::HandlerLevelModified() {
    ShowFirstError();
    CheckPanelsState();
    ShowMarkers();
    ColorBoard();
    OnLevelModified.Raise();
}

void VEXOEdytorView::ShowFirstError() {
    const QuestErrorList errors = quest->GetValidationErrors();
    ClassFilter culprit;
    if (!errors.empty()) {
        culprit = errors.front()->GetQuestMapObjectType().objectClass;
        ErrorMessage = "Vexo/Editor/Errors/" + GetFullClassName(*culprit);
    }
    ValidQuest = errors.empty();
    for (const UIQuestMapItemGroupPtr& group : QuestMapItemObjects) {
        group->HasError = !group->IsSpacer() && group->SelectedUIQuestMapItem.Get()->Type == culprit;
    }
}

void VEXOEdytorView::CheckPanelsState() {
    for (const UIQuestMapItemPtr& entry : GetEntries()) entry->IsDisabled = !CheckPosibleItemPlacement(*entry);

    for (const UIQuestMapItemGroupPtr& group : QuestMapItemObjects) {
        if (group->IsSpacer() || !group->SelectedUIQuestMapItem.Get()->IsDisabled) continue;
        const auto& variants = group->ChildrenUIQuestMapItems;
        const auto usable = std::ranges::find_if(variants, [](const auto& variant) { return !variant->IsDisabled; });
        if (usable != variants.end()) group->SelectedUIQuestMapItem = *usable;

        // The teacher chose what has run out: the next tap must not place something else instead.
        if (SelectedUIQuestMapItemGroup.Get() != group) continue;
        SelectedUIQuestMapItemGroup = nullptr;
        if (Mode == EditorMode::Place) ResumeTool();
    }
}

}  // namespace LumaroEditor
