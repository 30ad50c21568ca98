/*
 * Builds the screen around a running level: results, play screen, tools, menu and help, on one
 * canvas. The results panel is made first because the run's actions are derived from it, and those
 * actions then serve the lose window, the restart on the play screen and the menu. `PlayScreen`
 * carries the parts to which the later steps attach their buttons and panels. At the end the
 * results move to the main panel's place among its siblings.
 */
#include "app/scenes/ProgramTools.h"
#include "app/scenes/Scenes.h"
#include "capture/camera/settings/CameraSettings.h"
#include "level/orders/Commander.h"
#include "level/screen/LevelMenu.h"
#include "level/screen/MainMenuButtons.h"
#include "level/screen/ObjectsPanel.h"
#include "level/screen/PlayScreen.h"
#include "level/screen/TaskInfoManager.h"
#include "level/screen/UILoader.h"
#include "level/screen/WiggleAnimation.h"
#include "level/tutorials/Compendium.h"
#include "level/tutorials/Tutorial.h"
#include "shell/menus/SettingsPanel.h"
#include "shell/menus/TeacherTools.h"
#include "terms/Level.h"

namespace {

void AddMenu(ui::Builder canvas, const PlayScreen& screen, const RunActions& actions) {
    namespace Terms = ScriptTerms::Level;
    ui::Builder menu = BuildLevelMenu(canvas, actions, Terms::LeaveLevel);
    // The menu, the compendium and the tutorial each pause the level this way. The settings and
    // the question open from the menu and get no pause of their own here.
    PauseWhileShown(menu, screen);
    ui::Builder(screen.sideBar).RoundButton("MenuButton", "icons/menu").Opens(menu);

    // Keeps a copy of `screen.menu` and not a reference to `screen`, which is a local of
    // `BuildLevelUI` and gone by the time a player clicks.
    const ui::Builder settings = AddPlayerSettingsPanel(canvas, [buttons = screen.menu] { buttons->LoadMainMenu(); });
    AddButtonSideSetting(canvas, settings);
    menu["SettingsButton"].Opens(settings);
    auto& question = AddConfirmationDialog(canvas, "LeaveLevelConfirmPopup", Terms::LeaveLevelConfirmation,
                                           Terms::LeaveLevelConfirmationInfo, "icons/map");
    question.onAccept.Add(screen.menu.Get(), &MainMenuButtons::Exit);
    menu["LeaveLevelButton"].Opens(question.object);
}

void AddHelp(ui::Builder canvas, const PlayScreen& screen) {
    ui::Builder sideBar = screen.sideBar;
    PauseWhileShown(BuildCompendium(canvas), screen);
    BuildCompendiumButton(sideBar);

    const ui::Builder host = BuildTutorialHost(canvas);
    PauseWhileShown(host, screen);
    auto& tutorial = host.Get<Tutorial>();
    // Starts hidden and is handed to the tutorial as its `ExclMark`; a click on it calls
    // `ShowTutorial`.
    ui::Builder mark = sideBar.RoundButton("ExclMark", "icons/exclamation").Tint(ui::theme::kYellow).Hidden();
    mark["Icon"].Add<WiggleAnimation>();
    tutorial.ExclMark = mark.OnClick(tutorial, [&tutorial] { tutorial.ShowTutorial(false); });
}

}  // namespace

void BuildLevelUI(Scene& scene) {
    SceneObject& loader = scene.Add("UILoader");
    loader.Add<UILoader>();
    loader.Add<TutorialManager>();

    ui::Builder canvas = ui::AddCanvas(scene);
    ui::Builder results = BuildGameResultPanel(canvas);
    const RunActions actions = LevelActions(results);
    BuildLoseWindow(results, actions);
    BuildWinWindow(results);

    PlayScreen screen = BuildPlayScreen(canvas, actions.restart);
    // Links the commander to the results, which can be done only now that the play screen exists.
    screen.commander->popup = results;
    // The one kind of level that keeps this title is a bonus task.
    screen.title.Get<ui::Label>().SetText(ScriptTerms::Level::BonusTask);
    screen.title.Add<TaskInfoManager>().text = screen.title;
    AddProgramTools(canvas, screen);
    AddTeacherTools(screen.leftColumn, canvas);

    AddMenu(canvas, screen, actions);
    AddHelp(canvas, screen);
    BuildObjectsPanel(screen.goals, screen.sideBar.Column("InventoryPanel").Spacing(12));
    // A run that ends while a window is open shows its result once that is closed.
    results.Object().SetSiblingIndex(screen.mainPanel.Object().SiblingIndex());
}
