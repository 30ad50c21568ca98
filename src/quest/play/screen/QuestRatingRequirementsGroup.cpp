/*
 * Draws what one star rating of a quest asks for: a header with its stars and a row for each
 * requirement. The group goes through the requirements and, when it has a solution, has each
 * judged before it makes the row. A row finds the requirement's concrete type and passes it to the
 * matching Describe, which puts texts, pictures and gaps into the description area one after
 * another. Rows are drawn once from the state at that moment and do not follow later changes.
 */
#include "quest/play/screen/QuestRatingRequirementsGroup.h"

#include "base/Text.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/screen/LocalizedSolutionBlock.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;
namespace Terms = ScriptTerms::Vexo_RequirementsWindow;

namespace {

constexpr float kVerbWidth = 180;
constexpr float kStarSize = 46;

// Entries without a slot stand for a whole class, while checkpoints are told apart by their slot.
const std::pair<QuestMapObjectType, Term> kVerbs[] = {
    {ElementClass::Collectible, Terms::PickUp},
    {ElementClass::ActivableCheckpoint, Terms::Activate},
    {ElementClass::Pickable, Terms::Place},
    {{ElementClass::Checkpoint, CheckpointSlot::X}, Terms::Visit},
    {{ElementClass::Checkpoint, CheckpointSlot::Path}, Terms::DrawPath},
    {{ElementClass::Checkpoint, CheckpointSlot::Road}, Terms::Build},
};

// The second comparison drops the slot, so a Collectible in any slot still finds PickUp. A kind
// that matches no entry gets the plain word "Complete", which is not a translated term.
Caption VerbFor(const QuestMapObjectType& kind) {
    for (const auto& [known, verb] : kVerbs) {
        if (known == kind || known == QuestMapObjectType(kind.objectClass)) return verb;
    }
    return "Complete";
}

/// The side of a verb that lies towards what follows it.
TextAlign EndOfLine() {
    return Localization::IsRightToLeft() ? TextAlign::Left : TextAlign::Right;
}

}  // namespace

void QuestRatingRequirementsRow::Init(const Quest& quest, const QuestRequirement& requirement, bool showProgress) {
    // The environment and the description area have to be set before any Describe runs, since the
    // Add methods below use them.
    environment = &quest.GetQuestEnvironment();
    ui::Builder row = ui::Builder(object).Height(kHeight).FollowsText();
    descriptionArea = row.Row("Description").Grow().Spacing(0).Align(ui::Align::Start).FollowsText();

    // The casts are made on a pointer, so a type that does not match gives null and is skipped. A
    // requirement of a type not listed here leaves the description empty but can still get its
    // mark.
    const QuestRequirement* any = &requirement;
    if (auto* one = dynamic_cast<const QuestRequirementObjectCompletion*>(any)) Describe(*one, showProgress);
    if (auto* one = dynamic_cast<const QuestRequirementDestination*>(any)) Describe(*one);
    if (auto* one = dynamic_cast<const QuestRequirementSolutionLength*>(any)) Describe(*one);
    if (auto* one = dynamic_cast<const QuestRequirementSolutionUsedBlocks*>(any)) Describe(*one);
    if (auto* one = dynamic_cast<const FakedPassPreviousRequirements*>(any)) Describe(*one);
    // The mark is added to the row itself after the description, which grows and so pushes it to
    // the far end.
    if (showProgress) AddMark(requirement.IsPassed());
}

void QuestRatingRequirementsRow::Describe(const QuestRequirementObjectCompletion& requirement, bool showProgress) {
    const QuestMapObjectType& kind = requirement.GetObjectType();
    AddText(VerbFor(kind), kVerbWidth, EndOfLine());
    AddCount(requirement.GetRequired());
    AddImage(kind);
    if (kind.objectClass == ElementClass::Pickable) {
        AddText(Terms::on, 76, TextAlign::Centre);
        AddImage({ElementClass::DropZone, kind.objectSlot});
    } else {
        // Takes the place of the word and the drop zone's picture in the other branch: 76 + 56 =
        // 132. With no spacing between the parts, the progress numbers then line up from row to
        // row, unless a long translation widens a text.
        AddSpace(132);
    }
    if (!showProgress) return;
    AddSpace(50);
    AddText(Text::Format("{0} / {1}", requirement.GetCompleted(), requirement.GetRequired()), 50, TextAlign::Centre)
        .Bold();
}

void QuestRatingRequirementsRow::Describe(const QuestRequirementDestination& requirement) {
    AddText(Terms::EndProgramAt, 260, EndOfLine());
    AddSpace(20);
    const std::vector<QuestMapObjectType> kinds = requirement.GetDestinationTypes();
    for (const QuestMapObjectType& kind : kinds) {
        AddImage(kind);
        // Puts a slash between the kinds but not after the last, so three kinds are joined by two
        // slashes. An empty list never gets here, and back() is not called on it.
        if (kind != kinds.back()) AddText("/", 50, TextAlign::Centre);
    }
}

void QuestRatingRequirementsRow::Describe(const QuestRequirementSolutionLength& requirement) {
    // Shows one more than the longest solution allowed: a maximum of 10 lines fills in 11. The
    // translated sentence therefore has to treat the number as a limit that is not to be reached.
    AddText([limit = Text::ToString(requirement.GetMaxNumberOfCodeLines() + 1)] {
        return Text::Replace(Localization::Translate(Terms::SolutionLength), "{lines}", limit);
    });
}

void QuestRatingRequirementsRow::Describe(const QuestRequirementSolutionUsedBlocks& requirement) {
    AddText(Terms::Use, kVerbWidth, EndOfLine());
    AddCount(requirement.GetNumberOfRequiredBlocks());
    BuildSolutionBlock(*descriptionArea, requirement.GetBlockType());
}

void QuestRatingRequirementsRow::Describe(const FakedPassPreviousRequirements& requirement) {
    AddText(Terms::PassPrevious);
    AddSpace(10);
    // The rate's number is also its count of stars, as in the header.
    for (int i = 0; i < int(requirement.GetPreviousRate()); ++i) {
        AddStar();
        AddSpace(5);
    }
}

void QuestRatingRequirementsRow::AddMark(bool isPassed) {
    ui::Builder mark = ui::Builder(object).Group(isPassed ? "Passed" : "Failed").Size(52);
    mark.Background(isPassed ? kGreen : kRed, ui::Panel::kRound);
    mark.Icon("Icon", isPassed ? "icons/check" : "icons/close", 34).Tint(kWhite);
}

ui::Builder QuestRatingRequirementsRow::AddText(Caption text, float width, TextAlign alignment) {
    return ui::Builder(*descriptionArea).Label("Text", std::move(text)).MinWidth(width).Justify(alignment);
}

void QuestRatingRequirementsRow::AddCount(int count) {
    AddText(Text::Format("{0} x", count), 100, TextAlign::Centre).Bold();
}

void QuestRatingRequirementsRow::AddImage(const QuestMapObjectType& kind) {
    ui::Builder(*descriptionArea).Image("Image", environment->GetSpriteForQuestMapElement(kind)).Size(56);
}

void QuestRatingRequirementsRow::AddSpace(float width) {
    ui::Builder(*descriptionArea).Group("Space").Size(width, 0);
}

void QuestRatingRequirementsRow::AddStar() {
    ui::Builder(*descriptionArea).Image("Star", "ui/star").Size(kStarSize);
}

void QuestRatingRequirementsGroup::Init(Quest& quest, Rate rate, const IQuestSolution* questSolution) {
    ui::Builder(object).Padding({20, 8}).Spacing(24).FollowsText().Background(kSand, 24);
    ProcessHeader(rate);
    ProcessRatingRequirements(quest, rate, questSolution);
}

void QuestRatingRequirementsGroup::ProcessHeader(Rate rate) {
    // The width always has room for three stars, 3 * 46 + 24 = 162, so the rows of every group
    // start at the same place however many stars it shows.
    ui::Builder header = ui::Builder(object).Row("Header").Size(3 * kStarSize + 24, 60).Spacing(0);
    header.Background(kBlue, ui::Panel::kRound);
    for (int i = 0; i < int(rate); ++i) header.Image("Star", "ui/star").Size(kStarSize);
}

void QuestRatingRequirementsGroup::ProcessRatingRequirements(Quest& quest, Rate rate,
                                                             const IQuestSolution* questSolution) {
    ui::Builder rows = ui::Builder(object).Column("Rows").Grow().Spacing(0).Align(ui::Align::Stretch);
    const auto addRow = [&](const QuestRequirement& requirement) {
        // Having a solution is what turns on the progress and the marks.
        rows.Row("Row").Add<QuestRatingRequirementsRow>().Init(quest, requirement, questSolution != nullptr);
    };

    QuestRequirements& requirements = quest.GetRequirements();
    // Looks down from the next lower rate and stops at the first that has requirements, so at most
    // one such row is added. For three stars it tries two, then one; for one star the loop does
    // not run.
    for (int lower = int(rate) - 1; lower > 0; --lower) {
        if (!requirements.HasRequirements(Rate(lower), true)) continue;
        // Without a solution this is false, but then the row shows no mark either.
        const bool isPassed =
            questSolution && requirements.HasPassedAllRequirementsForRate(Rate(lower), *questSolution);
        addRow(FakedPassPreviousRequirements(quest, Rate(lower), isPassed));
        break;
    }
    for (const RequirementPtr& requirement : requirements.GetRequirements(rate)) {
        // Has to come before the row is made, because the row reads the counts and the result only
        // while it is being built.
        if (questSolution) requirement->Process(*questSolution);
        addRow(*requirement);
    }
}
