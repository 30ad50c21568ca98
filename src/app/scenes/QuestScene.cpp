/*
 * Puts together the scene in which a quest is played: loader, board, play screen, result windows,
 * program tools, menu and requirements. Most of it is built before the quest is known; the parts
 * that show quest data listen to the loader's onQuestLoaded and fill themselves then. The
 * commander of the play screen asks for the summary, whose win and lose events set off the sound
 * and the character's animation. Restart, replay and leave are made once as RunActions and shared
 * by the windows that offer them.
 */
#include "app/scenes/ProgramTools.h"
#include "app/scenes/Scenes.h"
#include "capture/camera/settings/CameraSettings.h"
#include "engine/animation/Animator.h"
#include "level/board/Characters.h"
#include "level/board/MapCollider.h"
#include "level/file/Level.h"
#include "level/orders/Commander.h"
#include "level/rules/WinConditions.h"
#include "level/scenery/Ground.h"
#include "level/screen/ImageChoosen.h"
#include "level/screen/LevelMenu.h"
#include "quest/play/QuestSceneLoader.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "quest/play/screen/QuestPanels.h"
#include "quest/play/screen/QuestWindows.h"
#include "shell/LoadingSceneManager.h"
#include "shell/audio/Audio.h"
#include "shell/menus/SettingsPanel.h"
#include "terms/Vexo.h"

using namespace QuestModel;

namespace {

// The win conditions sit on an object of their own, beside the board, so the builder is given a
// reference to them. The caller must still hand the returned builder to the loader.
QuestSceneBuilder& AddBoard(Scene& scene) {
    auto& builder = QuestSceneBuilder::AddTo(scene.Add("Board"));
    builder.tilesContainer->tag = "MapTiles";
    builder.tilesContainer->Add<MapCollider>();
    SceneObject& judge = scene.Add("WinConditions");
    judge.tag = "WinConditions";
    builder.winConditionsComponent = judge.Add<WinConditions2>();
    return builder;
}

// Each action carries its own reference to the loader, because they run long after this function
// is done. The glyph is chosen right here, so questBackToEditor must be set before the scene is
// built.
RunActions QuestActions(Ref<QuestSceneLoader> loader) {
    return {.restart = [loader] { loader->RestartMap(); },
            .replay = [loader] { loader->ReplayProgram(); },
            .leave = [loader] { loader->ExitQuest(); },
            .leaveGlyph = LoadingSceneManager::questBackToEditor ? "icons/edit" : "icons/home"};
}

void AddMenu(ui::Builder canvas, PlayScreen screen, const RunActions& actions) {
    namespace Terms = ScriptTerms::Vexo_Quest;
    // The label follows the same flag as the glyph in QuestActions; the two must agree on where
    // the button leads.
    ui::Builder menu = BuildLevelMenu(canvas, actions,
                                      LoadingSceneManager::questBackToEditor ? Terms::BackToEditor : Terms::BackToMenu);
    PauseWhileShown(menu, screen);
    screen.sideBar.RoundButton("MenuButton", "icons/menu").Opens(menu);
    const ui::Builder settings = AddSettingsPanel(canvas);
    AddButtonSideSetting(canvas, settings);
    menu["SettingsButton"].Opens(settings);
    menu["LeaveLevelButton"].OnClick(actions.leave);
}

void AddRequirements(ui::Builder canvas, PlayScreen screen, QuestSceneLoader& loader) {
    ui::Builder popup = BuildQuestRequirementsWindow(canvas);
    PauseWhileShown(popup, screen);
    auto& window = popup.Get<QuestRatingRequirementsWindow>();
    // The loader keeps this button. It calls the window's own Show, unlike the menu button, which
    // simply opens its popup.
    loader.showRequirementsButton = screen.sideBar.RoundButton("RequirementsButton", "icons/star")
                                        .Tint(ui::theme::kYellow)
                                        .OnClick(window, &QuestRatingRequirementsWindow::Show);
    // SetQuest belongs to the base window that the summary shares, so both windows take the quest
    // in the same way.
    loader.onQuestLoaded.Add(&window, &QuestRatingWindow::SetQuest);
    loader.onQuestLoaded.Add(&BuildQuestRequirementsPanel(screen.goals).Get<QuestRequirementsPanel>(),
                             &QuestRequirementsPanel::SetQuest);
    loader.onQuestLoaded.Add(&BuildQuestInventoryPanel(screen.sideBar).Get<QuestInventoryPanel>(),
                             &QuestInventoryPanel::SetQuest);
}

void AddSummary(ui::Builder results, const PlayScreen& screen, QuestSceneLoader& loader, const RunActions& actions) {
    auto& summary = BuildQuestSummaryWindow(results, actions).Get<QuestSummaryWindow>();
    loader.onQuestLoaded.Add(&summary, &QuestRatingWindow::SetQuest);
    screen.commander->onShowSummaryRequest.Add(&summary, &QuestSummaryWindow::Show);
    // The character is looked up when the result is known and not while the scene is built, so it
    // need not exist yet when these handlers are added.
    summary.onWin.Add(summary, [] {
        AudioManager::PlayResultWin();
        Vorrin::Find()->GetAnimator().SetTrigger("win");
    });
    summary.onLose.Add(summary, [] {
        AudioManager::PlayResultLose();
        Vorrin::Find()->GetAnimator().SetTrigger("lose");
    });
}

}  // namespace

void BuildQuestScene(Scene& scene) {
    // The loader wakes first: the camera and the fence measure the board that it builds.
    auto& loader = scene.Add("QuestSceneLoader").Add<QuestSceneLoader>();
    loader.questSceneBuilder = AddBoard(scene);
    const RunActions actions = QuestActions(loader);

    ui::Builder canvas = ui::AddCanvas(scene);
    // The canvas starts hidden, and the loader holds it as levelUI.
    loader.levelUI = canvas.Hidden();
    ui::Builder results = BuildGameResultPanel(canvas);
    PlayScreen screen = BuildPlayScreen(canvas, actions.restart);
    screen.commander->popup = results;
    // The look comes from the play screen, so that has to be built before the board camera can be
    // stored in it.
    loader.look = screen.look;
    loader.look->mainCamera = AddBoardCamera(scene);
    // Takes the screen by copy, since the local one is gone when the quest arrives, but the scene
    // by reference, as it outlives this function.
    loader.onQuestLoaded.Add(loader, [&scene, screen](Quest& quest) {
        scene.Add("Backdrop").Add<Backdrop>(quest.GetQuestEnvironment().look.Picture("backdrop"));
        auto& title = screen.title.Get<ui::Label>();
        // Set before the text, so that a quest name such as "<b>Maze</b>" is shown letter by
        // letter and not read as markup. An empty name falls back on the translated caption for
        // unnamed quests.
        title.isRichText = false;
        title.SetText(quest.GetName().empty() ? Caption(ScriptTerms::Vexo_Quest::Unnamed) : quest.GetName());
    });

    BuildLoseWindow(results, actions);
    AddSummary(results, screen, loader, actions);
    AddProgramTools(canvas, screen);
    AddMenu(canvas, screen, actions);
    AddRequirements(canvas, screen, loader);
    // A run that ends while a window is open shows its result once that is closed.
    results.Object().SetSiblingIndex(screen.mainPanel.Object().SiblingIndex());
}
