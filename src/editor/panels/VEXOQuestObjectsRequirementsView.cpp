#include "editor/panels/VEXOQuestObjectsRequirementsView.h"

#include "base/Text.h"
#include "editor/EnvironmentReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "quest/model/objects/Capabilities.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;

namespace LumaroEditor {

namespace {

constexpr auto kOneStar = QuestRequirements::Rate::OneStar;

}  // namespace

void VEXOQuestObjectsRequirementsView::OnMainViewInitialized() {
    for (const UIQuestMapItemPtr& entry : editor.GetEntries()) {
        const ObjectPtr sample = EnvironmentReader::SelectQuestMapElement(*entry);
        if (sample && sample->As<RequireableQuestMapObject>()) ObjectsRequirementsItems.Add(entry);
    }

    ui::Builder strip = object;
    strip.Image("Star", "ui/star").Size(56);
    emptyHint =
        strip.Label("EmptyHint", ScriptTerms::Vexo_Editor_Requirements::NoGoals).FontSize(kSmallText).Tint(kFaintInk);
    const auto furnishList = [&](ui::Builder& list) {
        UIVEXOObjectsRequirementsList = list.Padding({0, 4}).Spacing(8).Add<ui::ListView>(
            ObjectsRequirementsItems,
            [this](ui::Builder& row, ui::ListItem& view, const auto& kind) { FurnishRow(row, view, kind); });
    };
    ui::Builder scroll = strip.Scroll("ObjectsRequirementsList", furnishList, ui::Axis::Horizontal).Grow();
    scroll["ScrollBars"].Hidden();
    AddScrollButtons(scroll);

    ui::ListView& list = *UIVEXOObjectsRequirementsList;
    list.allowsDeselect = true;
    list.onSelected.Add(*this,
                        [&list, scroll](int index) { scroll.Get<ui::ScrollView>().CentreOn(list.Item(index).object); });
    strip.Add<PointerEvents>().onExit.Add(*this, [this](const PointerEvent& event) {
        if (!event.IsTouch()) ClearRequirementsSelection();
    });
    editor.OnHidePopups.Add(this, &VEXOQuestObjectsRequirementsView::ClearRequirementsSelection);
    editor.OnLevelModified.Add(this, &VEXOQuestObjectsRequirementsView::ShowRequirements);
}

void VEXOQuestObjectsRequirementsView::FurnishRow(ui::Builder row, ui::ListItem& view, const UIQuestMapItemPtr& kind) {
    row.Named("Required" + kind->Text).Spacing(6).Padding({10, 0}).Height(84).Background(kSand, 24).Clickable();
    ShowPicture(AddPicture(row, 60), *kind);
    ui::Builder count = row.Label("Count").Bold().MinWidth(68);
    const auto change = [this, kind](int step) { ChangeRequired(kind, step); };
    ui::Builder minus = AddStepButton(row, -1, change).At(0, 3).ShownWhile(view.isSelected);
    ui::Builder plus = AddStepButton(row, 1, change).At(0, 3).ShownWhile(view.isSelected);

    view.isSelected.Bind(view, [row](bool isSelected) mutable { row.Tint(isSelected ? kYellow : kSand); });
    view.Shows([=, this] {
        const int all = Count(*kind);
        const int required = Required(*kind);
        row.Object().SetActive(all > 0);
        count.Get<ui::Label>().SetText(Text::Format("{0}/{1}", required, all));
        minus.Get<ui::Button>().interactable = required > 0;
        plus.Get<ui::Button>().interactable = required < all;
    });
}

int VEXOQuestObjectsRequirementsView::Count(const UIQuestMapItem& kind) const {
    return int(editor.GetQuest().FindAllRequiredObjects(kind.Kind()).size());
}

int VEXOQuestObjectsRequirementsView::Required(const UIQuestMapItem& kind) const {
    const auto requirement = editor.GetQuest().GetRequirements().FindObjectCompletionRequirement(kOneStar, kind.Kind());
    return requirement ? requirement->GetRequired() : 0;
}

void VEXOQuestObjectsRequirementsView::ChangeRequired(const UIQuestMapItemPtr& kind, int step) {
    const int required = std::clamp(Required(*kind) + step, 0, Count(*kind));
    QuestRequirements& requirements = editor.GetQuest().GetRequirements();
    if (const auto requirement = requirements.FindObjectCompletionRequirement(kOneStar, kind->Kind())) {
        requirement->SetRequired(required);
    } else {
        requirements.Add<QuestRequirementObjectCompletion>(kOneStar, editor.GetQuest(), kind->Kind(), required);
    }
    ObjectsRequirementsItems.ItemModified(kind);
}

void VEXOQuestObjectsRequirementsView::ShowRequirements() {
    for (const UIQuestMapItemPtr& kind : ObjectsRequirementsItems) ObjectsRequirementsItems.ItemModified(kind);
    emptyHint->SetActive(editor.GetQuest().FindAllRequiredObjects().empty());
}

void VEXOQuestObjectsRequirementsView::ClearRequirementsSelection() {
    UIVEXOObjectsRequirementsList->Select(-1);
}

}  // namespace LumaroEditor
