/*
 * Edits what the quest asks for its second and third star: a count for each type of block, and a
 * limit on the lines of code. The quest's requirements hold the truth. The controls for lines
 * write to them, and `RequirementsChanged` carries the result back into the bindable values that
 * the widgets show. The rows are made first, because the grid and the step-through display are
 * both built over them.
 */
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
using UsedBlocks = QuestRequirementSolutionUsedBlocks;
using Length = QuestRequirementSolutionLength;

void AddHeading(ui::Builder window, Rate rate, Caption text) {
    window.Row("Heading", [&](ui::Builder& heading) {
        heading.FillWidth().Spacing(4).Align(ui::Align::Start).FollowsText();
        // The number behind `rate` is the number of stars drawn.
        for (int star = 0; star < int(rate); ++star) heading.Image("Star", "ui/star").Size(48);
        heading.Group("Gap").Size(12);
        heading.Label("Text", text).Bold();
    });
}

ui::Builder AsCard(ui::Builder row) {
    return row.Background(kSand, 24).Padding({20, 8, 16, 14}).Spacing(10).FollowsText();
}

}  // namespace

// An unlocked row with a count of 3 reads "3 x", and one with 0 reads "0 x"; a locked row shows
// the term instead of any number.
Caption UIQuestMapBlockRequirement::CountText() const {
    return Unlocked ? Text::Format("{0} x", Count()) : Caption(ScriptTerms::DontUse);
}

void VEXOBlocksRequirementsView::OnMainViewInitialized() {
    // Casting each index to a block type requires the enum to run from 0 without gaps.
    for (int type = 0; type < kSolutionBlockTypeCount; ++type)
        QuestMapRequirements.Add(MakeRow(SolutionBlockType(type)));

    ui::Builder window = object;
    window.MaxWidth(1480).Spacing(14).Title(Terms::StarRequirements);
    AddHeading(window, Rate::TwoStars, Terms::TileRequirements);
    window.Grid("QuestMapRequirementsList", 2)
        .Spacing(12)
        .FollowsText()
        .Add<ui::ListView>(QuestMapRequirements, [this](ui::Builder& widget, ui::ListItem& view, const RowPtr& row) {
            FurnishRow(widget, view, row);
        });
    AddStepThroughDisplay(window);
    AddHeading(window, Rate::ThreeStars, Terms::LinesOfCodeRequired);
    AddLinesRow(window);
    AddCloseCross(window).OnClick(editor, &VEXOEdytorView::CloseQuestRequirements);

    // Listening starts only once the rows and widgets exist, so nothing that `MakeRow` adds can
    // call back into a half-built window. The call after it then fills in the values for the first
    // time.
    Requirements().onChanged.Add(this, &VEXOBlocksRequirementsView::RequirementsChanged);
    RequirementsChanged();
    // A limit that the window cannot show is raised to the least that it can.
    if (NumberOfLinesEnabled) SetNumberOfLines(NumberOfLines);
}

// Takes the first two-star requirement for this type, or adds one with a count of 0, so a row
// always has a block behind it and the other methods need no check for null.
auto VEXOBlocksRequirementsView::MakeRow(SolutionBlockType type) -> RowPtr {
    const auto known = Requirements().FindRequirementsByType<UsedBlocks>(Rate::TwoStars);
    const auto found = std::ranges::find(known, type, &UsedBlocks::GetBlockType);
    return std::make_shared<UIQuestMapBlockRequirement>(
        found != known.end() ? *found : Requirements().Add<UsedBlocks>(Rate::TwoStars, editor.GetQuest(), type, 0));
}

/// The lock takes the place of the minus button, and a long count that of the plus button.
void VEXOBlocksRequirementsView::FurnishRow(ui::Builder widget, ui::ListItem& view, const RowPtr& row) {
    AsCard(widget).Named(GetName(row->block->GetBlockType())).Width(676);
    BuildSolutionBlock(widget, row->block->GetBlockType());
    widget.Spacer();
    ui::Builder lock = widget.RoundButton("LockUnlock", "icons/unlock", kTouchTarget);
    lock.OnClick([this, row] { LockUnlock(row); });
    ui::Builder minus = AddMinusButton(widget, [this, row] { DecreaseBlockRequirement(row); });
    ui::Builder count = widget.Label("CountText").Bold();
    ui::Builder plus = AddPlusButton(widget, [this, row] { IncreaseBlockRequirement(row); });

    // The builders are captured by copy because the locals end with this function while the list
    // goes on calling the handler.
    view.Shows([=]() mutable {
        lock.Tint(row->Unlocked ? kCream : kYellow).Object().SetActive(row->LockUnlockVisible());
        lock["Icon"].Get<ui::Image>().sprite = row->Unlocked ? "icons/unlock" : "icons/lock";
        minus.Object().SetActive(!row->MinusDisabled());
        // The count widens from 72 to 154 when the plus button is hidden, to use the room that it
        // leaves.
        count.FontSize(row->Unlocked ? kBodyText : kSmallText).Width(row->PlusVisible() ? 72 : 154);
        count.Get<ui::Label>().SetText(row->CountText());
        plus.Object().SetActive(row->PlusVisible());
    });
    // Choosing another row redraws the outline of both: the width is 4 for the current row and 0
    // for the rest.
    QuestMapRequirement.Bind(
        view, [widget, row](const RowPtr& current) mutable { widget.Outline(kInk, current == row ? 4 : 0); });
}

void VEXOBlocksRequirementsView::AddStepThroughDisplay(ui::Builder window) {
    using Self = VEXOBlocksRequirementsView;
    ui::Builder display = window.Row("StepThrough").Spacing(16);
    ui::Builder previous = display.RoundButton("PreviousButton", "icons/chevron-left", kTouchTarget);
    ui::Builder content = display.Row("RequirementContent").Size(640, kTouchTarget).Spacing(24).FollowsText();
    ui::Builder next = display.RoundButton("NextButton", "icons/chevron-right", kTouchTarget);
    previous.OnClick(*this, &Self::PreviousRequirement);
    next.OnClick(*this, &Self::NextRequirement);

    // Rebuilds the content for the chosen row, or shows a hint while there is none. With five
    // rows, index 4 switches the next button off and index 0 the previous one.
    auto show = [=, this]() mutable {
        const RowPtr& row = QuestMapRequirement;
        const int index = QuestMapRequirements.IndexOf(row);
        previous.Get<ui::Button>().interactable = index > 0;
        next.Get<ui::Button>().interactable = index < QuestMapRequirements.Count() - 1;
        content.Object().DestroyChildren();
        if (row) {
            BuildSolutionBlock(content, row->block->GetBlockType());
            content.Label("CountText", row->CountText()).Bold();
        } else {
            content.Label("Hint", Terms::StepThrough).FontSize(kSmallText).Tint(kFaintInk);
        }
    };
    show();
    QuestMapRequirement.onChanged.Add(*this, show);
    // `RequirementsChanged` reports every row as modified, so without this test the display would
    // be rebuilt once for each row instead of once for its own.
    QuestMapRequirements.onModified.Add(*this, [this, show](int index, std::string_view) mutable {
        if (QuestMapRequirements[index] == QuestMapRequirement.Get()) show();
    });
}

void VEXOBlocksRequirementsView::AddLinesRow(ui::Builder window) {
    ui::Builder row = AsCard(window.Row("Lines")).FillWidth();
    auto& toggle = row.Toggle("LinesOfCodeToggle", Terms::LimitLines).Grow().Get<ui::Toggle>();
    ui::Builder controls = row.Row("Controls").Spacing(10);
    AddMinusButton(controls, [this] { RemoveNumberOfLines(); }).EnabledWhile(MinusNumberOfLinesEnabled);
    auto& slider = controls.Slider("RequirementSlider", MINIMUM_NUMBER_OF_LINES, MAXIMUM_NUMBER_OF_LINES)
                       .Width(560)
                       .EnabledWhile(NumberOfLinesEnabled)
                       .Get<ui::Slider>();
    AddPlusButton(controls, [this] { AddNumberOfLines(); }).EnabledWhile(PlusNumberOfLinesEnabled);
    auto& number = row.Label("NumberOfLines").FontSize(kTitleText).Bold().Width(90).Get<ui::Label>();

    // A limit counts whole lines, so the slider must not stop between two of them.
    slider.wholeNumbers = true;
    slider.onValueChanged.Add(this, &VEXOBlocksRequirementsView::LinesValueChanged);
    toggle.onValueChanged.Add(this, &VEXOBlocksRequirementsView::LinesOfCodeToggle);
    // Capturing by reference works here because `toggle`, `slider` and `number` are themselves
    // references to the widgets. A local builder captured in this way would dangle once the
    // function returns.
    NumberOfLines.Bind(*this, [&](int lines) {
        toggle.ShowOn(lines > 0);
        // Zero stands for no limit and lies below the slider's range, so the knob rests at the
        // minimum while the label shows "∞" and the toggle is off.
        slider.ShowValue(float(std::max(lines, MINIMUM_NUMBER_OF_LINES)));
        number.SetText(lines > 0 ? Text::ToString(lines) : "∞");
    });
}

void VEXOBlocksRequirementsView::LockUnlock(const RowPtr& row) {
    row->Unlocked = !row->Unlocked;
    // Flipping the lock alone redraws nothing; the list has to be told, which also refreshes the
    // step-through display if it shows this row.
    QuestMapRequirements.ItemModified(row);
}

void VEXOBlocksRequirementsView::NextRequirement() {
    const int next = QuestMapRequirements.IndexOf(QuestMapRequirement) + 1;
    // Stepping stops at the last row and does not wrap round; `PreviousRequirement` does the same
    // at the first.
    if (next < QuestMapRequirements.Count()) QuestMapRequirement = QuestMapRequirements[next];
}

void VEXOBlocksRequirementsView::PreviousRequirement() {
    const int previous = QuestMapRequirements.IndexOf(QuestMapRequirement) - 1;
    if (previous >= 0) QuestMapRequirement = QuestMapRequirements[previous];
}

void VEXOBlocksRequirementsView::LinesOfCodeToggle(bool isOn) {
    // Switching the limit on starts it at the minimum. Switching it off removes every length
    // requirement that is found, not only the one that the window shows.
    if (isOn) return SetNumberOfLines(MINIMUM_NUMBER_OF_LINES);
    for (const auto& limit : Requirements().FindRequirementsByType<Length>(Rate::ThreeStars)) {
        Requirements().RemoveRequirement(Rate::ThreeStars, limit);
    }
}

// Changes the limit in place if there is one and adds it otherwise, so repeated calls do not pile
// up requirements. Values out of range go to the nearest bound.
void VEXOBlocksRequirementsView::SetNumberOfLines(int lines) {
    lines = std::clamp(lines, MINIMUM_NUMBER_OF_LINES, MAXIMUM_NUMBER_OF_LINES);
    if (const auto limit = Requirements().FindOneRequirementByType<Length>(Rate::ThreeStars)) {
        limit->SetMaxNumberOfCodeLines(lines);
    } else {
        Requirements().Add<Length>(Rate::ThreeStars, editor.GetQuest(), lines);
    }
}

void VEXOBlocksRequirementsView::RequirementsChanged() {
    for (const RowPtr& row : QuestMapRequirements) QuestMapRequirements.ItemModified(row);

    const auto limit = Requirements().FindOneRequirementByType<Length>(Rate::ThreeStars);
    // Assigning the bindable value is what updates the toggle, the slider and the label. The flags
    // after it are worked out from the new number, so they have to follow it.
    NumberOfLines = limit ? limit->GetMaxNumberOfCodeLines() : 0;
    NumberOfLinesEnabled = NumberOfLines > 0;
    MinusNumberOfLinesEnabled = NumberOfLines > MINIMUM_NUMBER_OF_LINES;
    // The first condition matters when there is no limit: 0 is below the maximum, and the plus
    // button would otherwise be enabled.
    PlusNumberOfLinesEnabled = NumberOfLinesEnabled && NumberOfLines < MAXIMUM_NUMBER_OF_LINES;
    editor.RequirementIsNotEmpty = Requirements().HasAdvancedRequirements();
}

}  // namespace LumaroEditor
