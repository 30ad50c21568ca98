/*
 * Lays out two sets of toggles, one for grid sizes and one for environments, and a button that
 * creates the quest. Choosing a toggle writes straight into the manager and raises a flag here.
 * Once both flags are up the create button appears, and pressing it has the manager make the quest
 * that the loading manager then opens.
 */
#include "editor/panels/VEXOMenuPanelController.h"

#include "base/Text.h"
#include "editor/VEXOEditorConfiguration.h"
#include "editor/VEXOManager.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "shell/LoadingSceneManager.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;

namespace Terms = ScriptTerms::Vexo_Editor_NewQuest;
namespace Wizard = ScriptTerms::Vexo_MainMenuScene_QuestWizardScreen;

VEXOMenuPanelController::VEXOMenuPanelController(VEXOManager& manager) : manager(manager) {
    ui::Builder panel = object;
    panel.MaxWidth(1480).Spacing(18).Title(Terms::Title);
    panel.Label("GridsHeading", Wizard::MapSize).Bold();
    RefreshGridSizeButtons(panel.Row("GridsContainer"));
    panel.Label("EnvironmentsHeading", Wizard::MapStyle).Bold();
    RefreshEnvironmentSizeButtons(panel.Flow("EnvironmentsContainer"));
    panel.Label("Warning", Terms::Warning).FontSize(kSmallText).Tint(kFaintInk);

    ui::Builder buttons = panel.Row("Buttons").Spacing(32).FollowsText();
    buttons.Button("ContinueButton", Terms::Continue, "icons/back")
        .Tint(kSlate)
        .OnClick(manager, &VEXOManager::ComeBackToEditor);
    // The toggles' handlers use this reference, yet it is set after the toggles are built. No
    // toggle may therefore be switched on while the constructor runs.
    ConfirmSelectionButton = buttons.Button("ConfirmSelectionButton", Terms::Create, "icons/check")
                                 .Tint(kOrange)
                                 .Hidden()
                                 .OnClick(*this, &VEXOMenuPanelController::LoadEditorScene);
}

void VEXOMenuPanelController::LoadEditorScene() {
    if (GridSizeSelected && EnvironmentSelected)
        LoadingSceneManager::instance()->LoadQuestEditor(manager.MakeNewQuest());
}

void VEXOMenuPanelController::RefreshGridSizeButtons(ui::Builder container) {
    // AddChoice looks this group up in the container, so it has to be there before the loop. Sizes
    // and environments have a group each, which keeps the two choices independent.
    container.Add<ui::ToggleGroup>();
    for (Vector2Int size : VEXOEditorConfiguration::Instance().GridSizes) {
        const std::string text = Text::Format("{0}x{1}", size.x, size.y);
        ui::Builder button = AddChoice(container, "GridSizeButton_" + text, [this, size] {
            manager.CurrentGridSize = size;
            GridSizeSelected = true;
        });
        // The icon grows with the number of columns: a grid 8 wide gets 4.5 * 8 = 36.
        button.Icon("Grid", "icons/grid", 4.5f * float(size.x));
        button.Label("Text", text).Bold();
        button.Size(220, 96);
    }
}

void VEXOMenuPanelController::RefreshEnvironmentSizeButtons(ui::Builder container) {
    container.Spacing(16).Add<ui::ToggleGroup>();
    for (const QuestEnvironment& environment : QuestEnvironmentRepository::GetInstance()->GetAll()) {
        ui::Builder button = AddChoice(container, "EnvironmentButton_" + environment.name, [this, &environment] {
            // The manager keeps the address of the repository's own element, not a copy, so the
            // list from GetAll must stay in place for as long as that choice is used.
            manager.CurrentQuestSceneEnvironment = &environment;
            EnvironmentSelected = true;
        });
        button.Arranged<ui::Column>().Spacing(0).Padding(10).Width(206);
        button.Image("Thumbnail", environment.GetThumbnail()).Size(170, 120);
        button.Label("Text", Caption::OfTerm(environment.nameTerm)).FontSize(kSmallText).Bold().Size(186, 44);
    }
}

ui::Builder VEXOMenuPanelController::AddChoice(ui::Builder container, std::string name, std::function<void()> choose) {
    ui::Builder button = container.Tab(std::move(name), {});
    auto& toggle = button.Get<ui::Toggle>();
    toggle.JoinGroup(container.Get<ui::ToggleGroup>());
    // choose runs first because it raises the flag that the next line reads. A toggle that goes
    // off lowers no flag, so moving from one size to another leaves the create button showing.
    toggle.onValueChanged.Add(*this, [this, choose](bool isOn) {
        if (isOn) choose();
        ConfirmSelectionButton->SetActive(GridSizeSelected && EnvironmentSelected);
    });
    return button;
}
