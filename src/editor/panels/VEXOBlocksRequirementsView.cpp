#include "editor/panels/VEXOBlocksRequirementsView.h"

#include "base/Text.h"
#include "quest/play/screen/LocalizedSolutionBlock.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Common.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;

namespace LumaroEditor {

namespace {

namespace Terms = ScriptTerms::Vexo_Editor_Requirements;
using Rate = QuestRequirements::Rate;
using Length = QuestRequirementSolutionLength;

void AddHeading(ui::Builder window, Rate rate, Caption text) {
    window.Row("Heading", [&](ui::Builder& heading) {
        heading.FillWidth().Spacing(4).Align(ui::Align::Start).FollowsText();
        for (int star = 0; star < int(rate); ++star) heading.Image("Star", "ui/star").Size(48);
        heading.Group("Gap").Size(12);
        heading.Label("Text", text).Bold();
    });
}

ui::Builder AddCard(ui::Builder parent, std::string name) {
    return parent.Row(std::move(name)).Background(kSand, 24).Padding({20, 8, 16, 14}).Spacing(10).FollowsText();
}

}  // namespace

void VEXOBlocksRequirementsView::OnMainViewInitialized() {
    ui::Builder window = object;
    window.MaxWidth(1480).Spacing(18).Title(Terms::StarRequirements);
    AddHeading(window, Rate::TwoStars, Terms::TileRequirements);
    ui::Builder list = window.Grid("QuestMapRequirementsList", 2).Spacing(12).FollowsText();
    for (int type = 0; type < kSolutionBlockTypeCount; ++type)
        AddBlockRow(list, RequirementFor(SolutionBlockType(type)));
    AddHeading(window, Rate::ThreeStars, Terms::LinesOfCodeRequired);
    AddLinesRow(window);
    AddCloseButton(window);

    // A limit that the window cannot show is raised to the least that it can.
    if (NumberOfLines() > 0) SetNumberOfLines(NumberOfLines());
    Follow([this] { RequirementIsNotEmpty = Requirements().HasAdvancedRequirements(); });
}

void VEXOBlocksRequirementsView::Follow(const std::function<void()>& show) {
    show();
    Requirements().onChanged.Add(*this, show);
}

auto VEXOBlocksRequirementsView::RequirementFor(SolutionBlockType type) -> std::shared_ptr<UsedBlocks> {
    for (const auto& requirement : Requirements().FindRequirementsByType<UsedBlocks>(Rate::TwoStars)) {
        if (requirement->GetBlockType() == type) return requirement;
    }
    return Requirements().Add<UsedBlocks>(Rate::TwoStars, editor.GetQuest(), type, 0);
}

/// The lock is a note for the teacher's own eyes: the quest does not keep it.
void VEXOBlocksRequirementsView::AddBlockRow(ui::Builder list, const std::shared_ptr<UsedBlocks>& requirement) {
    const auto change = [requirement](int step) {
        requirement->SetNumberOfRequiredBlocks(requirement->GetNumberOfRequiredBlocks() + step);
    };
    ui::Builder row = AddCard(list, GetName(requirement->GetBlockType())).Width(676);
    BuildSolutionBlock(row, requirement->GetBlockType());
    row.Spacer();
    ui::Builder lock = row.Tab("LockUnlock", {}, "icons/unlock").Padding(0).MinWidth(0).MinHeight(0).Size(kTouchTarget);
    ui::Builder minus = AddStepButton(row, -1, change);
    ui::Builder count = row.Label("CountText").Bold().MinWidth(72).MaxWidth(154);
    ui::Builder plus = AddStepButton(row, 1, change);

    const auto show = [=]() mutable {
        const int number = requirement->GetNumberOfRequiredBlocks();
        const bool isLocked = lock.Get<ui::Toggle>().IsOn();
        lock.Tint(isLocked ? kYellow : kCream).Object().SetActive(number == 0);
        lock["Icon"].Get<ui::Image>().sprite = isLocked ? "icons/lock" : "icons/unlock";
        minus.Object().SetActive(number > 0);
        count.FontSize(isLocked ? kSmallText : kBodyText).Width(isLocked ? 154 : 72);
        count.Get<ui::Label>().SetText(isLocked ? Caption(ScriptTerms::DontUse) : Text::Format("{0} x", number));
        plus.Object().SetActive(!isLocked);
        plus.Get<ui::Button>().interactable = requirement->CanSetNumberOfRequiredBlocks(number + 1);
    };
    lock.Get<ui::Toggle>().onValueChanged.Add(*this, show);
    Follow(show);
}

void VEXOBlocksRequirementsView::AddLinesRow(ui::Builder window) {
    const auto change = [this](int step) { SetNumberOfLines(NumberOfLines() + step); };
    ui::Builder row = AddCard(window, "Lines").FillWidth();
    auto& toggle = row.Toggle("LinesOfCodeToggle", Terms::LimitLines).Grow().Get<ui::Toggle>();
    ui::Builder controls = row.Row("Controls").Spacing(10);
    auto& minus = AddStepButton(controls, -1, change).Get<ui::Button>();
    auto& slider = controls.Slider("RequirementSlider", MINIMUM_NUMBER_OF_LINES, MAXIMUM_NUMBER_OF_LINES)
                       .Width(560)
                       .Get<ui::Slider>();
    auto& plus = AddStepButton(controls, 1, change).Get<ui::Button>();
    auto& number = row.Label("NumberOfLines").FontSize(kTitleText).Bold().Width(90).Get<ui::Label>();

    slider.wholeNumbers = true;
    slider.onValueChanged.Add(*this, [this](float lines) { SetNumberOfLines(int(lines)); });
    toggle.onValueChanged.Add(
        *this, [this](bool isOn) { isOn ? SetNumberOfLines(MINIMUM_NUMBER_OF_LINES) : RemoveLinesLimit(); });
    Follow([&] {
        const int lines = NumberOfLines();
        toggle.ShowOn(lines > 0);
        slider.interactable = lines > 0;
        slider.ShowValue(float(std::max(lines, MINIMUM_NUMBER_OF_LINES)));
        minus.interactable = lines > MINIMUM_NUMBER_OF_LINES;
        plus.interactable = lines > 0 && lines < MAXIMUM_NUMBER_OF_LINES;
        number.SetText(lines > 0 ? Text::ToString(lines) : "∞");
    });
}

int VEXOBlocksRequirementsView::NumberOfLines() const {
    const auto limit = Requirements().FindOneRequirementByType<Length>(Rate::ThreeStars);
    return limit ? limit->GetMaxNumberOfCodeLines() : 0;
}

void VEXOBlocksRequirementsView::SetNumberOfLines(int lines) {
    lines = std::clamp(lines, MINIMUM_NUMBER_OF_LINES, MAXIMUM_NUMBER_OF_LINES);
    if (const auto limit = Requirements().FindOneRequirementByType<Length>(Rate::ThreeStars)) {
        limit->SetMaxNumberOfCodeLines(lines);
    } else {
        Requirements().Add<Length>(Rate::ThreeStars, editor.GetQuest(), lines);
    }
}

void VEXOBlocksRequirementsView::RemoveLinesLimit() {
    for (const auto& limit : Requirements().FindRequirementsByType<Length>(Rate::ThreeStars)) {
        Requirements().RemoveRequirement(Rate::ThreeStars, limit);
    }
}

}  // namespace LumaroEditor
