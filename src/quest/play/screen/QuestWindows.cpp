/*
 * Builds and fills two popups that list a quest's requirements by rating: one shown without a
 * result, the other judging the last run. Both share ShowGroups, which makes the groups afresh and
 * then opens the window. The summary first gathers the program into a solution, works out the
 * rate, and picks the header and the event from it before it lists the groups and lets the stars
 * appear in turn. The builders have to set the references to the list, headers and stars before
 * Show is called.
 */
#include "quest/play/screen/QuestWindows.h"

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "level/program/CommandList.h"
#include "level/program/Translator.h"
#include "level/screen/GameResultPanelController.h"
#include "level/screen/StarsAnimation.h"
#include "quest/model/requirements/StandardQuestSolution.h"
#include "quest/play/screen/QuestRatingRequirementsGroup.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Level.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;

namespace {

constexpr float kListWidth = 1020;
/// What a group takes beside its rows, and the list beside its groups.
constexpr float kAroundGroup = 26;
constexpr float kAroundList = 10;
constexpr float kSecondsBetweenStars = 0.3f;

// Needs the translator's instance and a CommandList in the scene. Functions that are not defined
// are left out of the map, and a missing program counts as an empty one.
StandardQuestSolution SolutionOfLastRun() {
    const Translator& translator = *Translator::instance();
    StandardQuestSolution::Functions functions;
    for (const char* name : {"A", "B", "C"}) {
        if (translator.isFunctionDefined(name)) functions[name] = translator.getFunction(name);
    }
    return {Scenes::Find<CommandList>()->markersLineCount, translator.Program.value_or(MarkerProgram()), functions,
            *translator.blocksManager};
}

// Sets `groups` to the content inside the scroll view but returns the scroll view itself, which
// the caller keeps as the container to be sized.
ui::Builder BuildList(ui::Builder window, QuestRatingWindow& rating) {
    window.Padding({36, 32, 36, 36}).Spacing(16);
    return window.Scroll("Requirements", [&](ui::Builder& groups) { rating.groups = groups.Spacing(10); })
        .Width(kListWidth);
}

ui::Builder BuildHeader(ui::Builder row, std::string name, Sprite hero, Term title) {
    return row.Row(std::move(name), [&](ui::Builder& header) {
        // Hidden from the start; Show reveals the header that fits the result.
        header.Hidden().FollowsText().Image("Hero", hero).Size(150, 190);
        header.Title(title).FontSize(60);
    });
}

}  // namespace

void QuestRatingWindow::Clear() {
    groups->DestroyChildren();
}

void QuestRatingWindow::ShowGroups(const IQuestSolution* questSolution, float maxHeight) {
    // Showing the window again would otherwise add the groups a second time.
    Clear();
    float height = kAroundList;
    for (const auto rate : QuestRequirements::kRates) {
        if (!quest->GetRequirements().HasRequirements(rate, false)) continue;
        ui::Builder group = ui::Builder(*groups).Row("Rate" + std::to_string(int(rate)));
        group.Add<QuestRatingRequirementsGroup>().Init(*quest, rate, questSolution);
        // Groups with one and three rows come to 10 + (26 + 64) + (26 + 192) = 318. The row's
        // fixed height is part of the sum, so the constants have to change along with the layout.
        height += kAroundGroup + QuestRatingRequirementsRow::kHeight * float(group["Rows"].Object().ChildCount());
    }
    // Only a scroll view is given a height; a plain column is left to grow with its groups.
    if (questRatingRequirementContainer->TryGet<ui::ScrollView>()) {
        ui::Builder(*questRatingRequirementContainer).Height(std::min(height, maxHeight));
    }
    object.SetActive(true);
}

void QuestRatingRequirementsWindow::Show() {
    ShowGroups(nullptr, 740);
}

void QuestSummaryWindow::Show() {
    const StandardQuestSolution questSolution = SolutionOfLastRun();
    // An empty rate means that the run has lost: it selects the losing header and event, and no
    // star is called for.
    const auto rate = quest->GetRequirements().CalculateRate(questSolution);
    (rate ? winHeader : loseHeader)->SetActive(true);
    (rate ? onWin : onLose).Raise();
    ShowGroups(&questSolution);
    // As the level's win window: the program has done its work, and may be covered.
    KeepOffTheHero(object, true);
    // Three stars come at 0, 0.3 and 0.6 seconds. The rate is tested before it is read, so a lost
    // run never reads an empty value.
    for (int i = 0; rate && i < int(*rate); ++i) CallAfter(float(i) * kSecondsBetweenStars, [this] { ShowNextStar(); });
}

// Takes the first star that is still inactive, so each call lights the next one in order. Once all
// are lit, a further call does nothing.
void QuestSummaryWindow::ShowNextStar() {
    const auto next = std::ranges::find_if(stars, [](const Ref<SceneObject>& star) { return !star->IsActive(); });
    if (next == stars.end()) return;
    (*next)->SetActive(true);
    (*next)->Get<Animator>().SetTrigger("AnimateStar");
}

ui::Builder BuildQuestRequirementsWindow(ui::Builder canvas) {
    return canvas.Popup("RequirementsWindow", [](ui::Builder& window) {
        window.Title(ScriptTerms::Vexo_RequirementsWindow::Title);
        auto& requirements = window.Add<QuestRatingRequirementsWindow>();
        requirements.questRatingRequirementContainer = BuildList(window, requirements);
        AddCloseButton(window);
    });
}

ui::Builder BuildQuestSummaryWindow(ui::Builder parent, const RunActions& actions) {
    return parent.Popup("SummaryWindow", [&](ui::Builder& window) {
        auto& summary = window.Add<QuestSummaryWindow>();
        window.Row("Top", [&](ui::Builder& top) {
            top.FollowsText();
            summary.winHeader =
                BuildHeader(top, "WinHeader", "characters/vorrin-cheer", ScriptTerms::Level_Popup::Title_win);
            summary.loseHeader =
                BuildHeader(top, "LoseHeader", "characters/vorrin-sad", ScriptTerms::Level_Popup::Title_lose);
            for (SceneObject* star : BuildStars(top)["Stars"].Object().Children()) summary.stars.emplace_back(star);
        });
        // Never a scrolling list, which would hide how the run went: the window shrinks to fit the screen instead.
        window.Padding({36, 32, 36, 36}).Spacing(16);
        // Container and groups are the same column here, so ShowGroups finds no scroll view and
        // sets no height.
        summary.questRatingRequirementContainer = summary.groups =
            window.Column("Requirements").Width(kListWidth).Spacing(10).Align(ui::Align::Stretch, ui::Align::Start);
        BuildRunAgainButtons(window, actions);
    });
}
