/*
 * Keeps a strip of goals for the first star, with a row for each entry that can be required. A row
 * shows how many objects are required out of those the quest has. The quest is the source of both
 * numbers: SetRequired writes to it, and RequirementChanged copies them back into the rows.
 * Selecting a row brings out its plus and minus buttons and centres it in the strip.
 */
#include "editor/panels/VEXOQuestObjectsRequirementsView.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;

namespace LumaroEditor {

namespace {

constexpr auto kOneStar = QuestRequirements::Rate::OneStar;

}  // namespace

void VEXOQuestObjectsRequirementsView::OnMainViewInitialized() {
    // The rows are made once and stay in the list. A kind that is disabled is hidden by its row's
    // Shows handler instead of being removed.
    for (const UIQuestMapItemPtr& entry : editor.GetEntries()) {
        if (entry->CanBeRequired) ObjectsRequirementsItems.Add(std::make_shared<UIQuestRequirement>(entry));
    }

    ui::Builder strip = object;
    strip.Image("Star", "ui/star").Size(56);
    ui::Builder hint =
        strip.Label("EmptyHint", ScriptTerms::Vexo_Editor_Requirements::NoGoals).FontSize(kSmallText).Tint(kFaintInk);
    RequirementsPanelActive.Bind(*this, [hint](bool hasGoals) { hint.Object().SetActive(!hasGoals); });
    const auto furnishList = [&](ui::Builder& list) {
        UIVEXOObjectsRequirementsList = list.Padding({0, 4}).Spacing(8).Add<ui::ListView>(
            ObjectsRequirementsItems,
            [this](ui::Builder& widget, ui::ListItem& view, const RowPtr& row) { FurnishRow(widget, view, row); });
    };
    ui::Builder scroll = strip.Scroll("ObjectsRequirementsList", furnishList, ui::Axis::Horizontal).Grow();
    scroll["ScrollBars"].Hidden();
    AddScrollButtons(scroll);

    using Self = VEXOQuestObjectsRequirementsView;
    // The list pointer is set inside furnishList, so this relies on Scroll having run that
    // callback before it returned. Deselecting must be allowed because ClearRequirementsSelection
    // selects index -1.
    UIVEXOObjectsRequirementsList->allowsDeselect = true;
    UIVEXOObjectsRequirementsList->onSelected.Add(this, &Self::RequirementSelected);
    strip.Add<PointerEvents>().onExit.Add(this, &Self::RequirementsMouseExit);
    editor.OnHidePopups.Add(this, &Self::ClearRequirementsSelection);
    editor.OnLevelModified.Add(this, &Self::RequirementChanged);
}

void VEXOQuestObjectsRequirementsView::FurnishRow(ui::Builder widget, ui::ListItem& view, const RowPtr& row) {
    widget.Named("Required" + row->entry->Text)
        .Spacing(6)
        .Padding({10, 0})
        .Height(84)
        .Background(kSand, 24)
        .Clickable();
    ShowPicture(AddPicture(widget, 60), *row->entry);
    ui::Builder count = widget.Label("Count").Bold().MinWidth(68);
    ui::Builder minus = AddMinusButton(widget, [this, row] { DecreaseSelected(*row); });
    ui::Builder plus = AddPlusButton(widget, [this, row] { IncreaseSelected(*row); });
    for (ui::Builder button : {minus, plus}) button.At(0, 3).ShownWhile(view.isSelected);

    view.isSelected.Bind(view, [widget](bool isSelected) mutable { widget.Tint(isSelected ? kYellow : kSand); });
    // Captures by copy, since it runs after FurnishRow has returned; the shared row still gives it
    // current numbers. With 2 required of 5 it shows 2/5 and both buttons work; at 5/5 plus is
    // off, and at 0/5 minus is.
    view.Shows([=] {
        widget.Object().SetActive(!row->IsDisabled());
        count.Get<ui::Label>().SetText(Text::Format("{0}/{1}", row->Required, row->Count));
        minus.Get<ui::Button>().interactable = row->Required > 0;
        plus.Get<ui::Button>().interactable = row->Required < row->Count;
    });
}

void VEXOQuestObjectsRequirementsView::SetRequired(const UIQuestRequirement& row, int required) {
    // With a Count of 3, asking for 4 gives 3 and asking for -1 gives 0. A requirement brought
    // down to 0 stays in the quest with that number and is not removed.
    required = std::clamp(required, 0, row.Count);
    QuestRequirements& requirements = editor.GetQuest().GetRequirements();
    if (const auto requirement = requirements.FindObjectCompletionRequirement(kOneStar, row.entry->Kind())) {
        requirement->SetRequired(required);
    } else {
        requirements.Add<QuestRequirementObjectCompletion>(kOneStar, editor.GetQuest(), row.entry->Kind(), required);
    }
    // The row is const here and its numbers are not touched directly; they are read back from the
    // quest.
    RequirementChanged();
}

void VEXOQuestObjectsRequirementsView::RequirementChanged() {
    Quest& quest = editor.GetQuest();
    for (const RowPtr& row : ObjectsRequirementsItems) {
        const auto requirement = quest.GetRequirements().FindObjectCompletionRequirement(kOneStar, row->entry->Kind());
        row->Count = int(quest.FindAllRequiredObjects(row->entry->Kind()).size());
        row->Required = requirement ? requirement->GetRequired() : 0;
        ObjectsRequirementsItems.ItemModified(row);
    }
    // Comes after the loop so that IsDisabled is asked of rows already brought up to date. With no
    // rows at all, all_of is true, so the strip counts as having no goals and the hint shows.
    RequirementsPanelActive = !std::ranges::all_of(ObjectsRequirementsItems, &UIQuestRequirement::IsDisabled);
}

void VEXOQuestObjectsRequirementsView::RequirementSelected(int index) {
    Log::Debug(Text::Format("INDEX {0} COUNT {1}", index, ObjectsRequirementsItems.Count()));
    SceneObject& widget = UIVEXOObjectsRequirementsList->Item(index).object;
    widget.FindInParents<ui::ScrollView>()->CentreOn(widget);
}

/// A finger leaves whenever it is lifted, so it does not count.
void VEXOQuestObjectsRequirementsView::RequirementsMouseExit(const PointerEvent& event) {
    if (!event.IsTouch()) ClearRequirementsSelection();
}

void VEXOQuestObjectsRequirementsView::ClearRequirementsSelection() {
    // No row is then selected, so the plus and minus buttons hide through isSelected and the
    // yellow tint goes.
    UIVEXOObjectsRequirementsList->Select(-1);
}

}  // namespace LumaroEditor
