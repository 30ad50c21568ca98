/*
 * Builds the photo tutorial's eight steps from the pages of its definition, and registers that
 * under two names. FurnishTutorial adds the steps in order; the helpers lay each one out and tell
 * its controller which buttons lead on, back and out. These are given as paths that the controller
 * looks up in OnCreate, so they must be set while the step is still hidden. The controller also
 * finds steps and parts of their layouts by the names given here.
 */
#include "capture/camera/scan/CameraWindow.h"
#include "capture/camera/tutorial/MakePhotoTutorial.h"
#include "level/file/Level.h"
#include "level/tutorials/TutorialDefinition.h"
#include "level/tutorials/TutorialPanels.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Tutorial.h"

using namespace ui::theme;

namespace {

using Step = MakePhotoTutorialSceneController;

constexpr float kNarrowWidth = 880;

ui::Builder AddStep(ui::Builder tutorial) {
    // The count is taken before the step is added, so the first is "Scene1". The controller acts
    // on these names, so the order of adding matters.
    ui::Builder step = tutorial.Group("Scene" + std::to_string(tutorial.Object().ChildCount() + 1)).Hidden();
    step.Add<Step>();
    return step;
}

/// Gives a step's layout the buttons to go back and to leave, and with `hasOk` the one to go on.
void AddButtons(ui::Builder step, ui::Builder layout, ui::Builder row, bool hasOk) {
    auto& controller = step.Get<Step>();
    const auto pathOf = [](ui::Builder button) { return button.Object().Path(); };
    // The first step has nothing to go back to; its path stays empty and binds no button.
    if (step.Object().SiblingIndex() > 0)
        controller.ButtonPrevName = pathOf(row.RoundButton("PrevButton", "icons/chevron-left"));
    if (hasOk)
        controller.ButtonNextName = pathOf(row.RoundButton("OkButton", "icons/chevron-right", 116).Tint(kOrange));
    const ui::Builder close = AddCloseButton(layout, "TutorialCloseButton");
    // It closes the whole tutorial. The layout must still be there when that is opened again.
    close.Get<ui::Button>().onClick.Clear();
    controller.ButtonDiscardName = pathOf(close);
}

/// A few words at the bottom of the screen.
ui::Builder AddNarrowLayout(ui::Builder step, const TutorialPage& page, bool hasOk) {
    ui::Builder layout = step.Panel("NarrowBottomLayout").Width(kNarrowWidth).MinHeight(190).Spacing(4);
    // The widest inset keeps the text clear of the button row, which sits at the right with the OK
    // button and at the left without it.
    layout.Anchor(ui::kBottom, {0, kMargin}).Padding(hasOk ? Insets(40, 20, 190, 20) : Insets(140, 16, 70, 16));
    layout.Label("Text", Caption::OfTerm(page.text));
    ui::Builder row = layout.Row("TutorialBottomButtons");
    AddButtons(step, layout, hasOk ? row.Anchor(ui::kRight, {56, -8}) : row.Anchor(ui::kLeft, {28, 0}), hasOk);
    return layout;
}

/// Lights the hero's row of the board, up to the square that the first program leads to.
void AddSpotlight(ui::Builder step) {
    ui::Builder shade = step.Group("Shadow").BlocksPointer();
    auto& spotlight = shade.Add<MakePhotoTutorialShadowController>();
    const auto shadow = [&](const char* name) { return shade.Group(name).Background(kScrim, 0); };
    spotlight.TopShadow = shadow("TopShadow");
    spotlight.BottomShadow = shadow("BottomShadow");
    spotlight.LeftShadow = shadow("LeftShadow");
    spotlight.RightShadow = shadow("RightShadow");

    const std::vector<Piece>& pieces = Level::Current()->definition.board.pieces;
    const Piece& hero = *std::ranges::find(pieces, Piece::Kind::Vorrin, &Piece::kind);
    const Vector2 from = hero.tile;
    const Vector2 to = hero.tile + 2 * Utils::StepOf(hero.direction);
    // With room for the hero's head.
    constexpr float kHeadroom = 0.4f;
    // A hero at (1, 2) whose step is (1, 0) gets to = (3, 2), a start of (1, 2.4) and a size of
    // (3, 1.4). That lights 2.9 down to 1.5, so the extra height is all at the top. Taking the
    // minimum and maximum makes it work for the opposite direction too.
    spotlight.startingPoint = {std::min(from.x, to.x), std::max(from.y, to.y) + kHeadroom};
    spotlight.size = glm::abs(to - from) + Vector2(1, 1 + kHeadroom);
}

void AddBoardStep(ui::Builder step, const TutorialPage& page) {
    // The shade goes in first, so that the words lie over it.
    AddSpotlight(step);
    const ui::Builder layout = AddNarrowLayout(step, page, true);
    step["Shadow"].NudgesOnStrayTaps(layout);
    // For a class that plays without a camera, and so never comes to the last step.
    TutorialPanels::AddDontShowAgainToggle(layout);
}

void AddPageStep(ui::Builder step, const std::string& name, const TutorialPage& page) {
    ui::Builder layout = step.Popup("WideLayout").MaxWidth(Sizing::kUnlimited).Padding({48, 32}).Spacing(8);
    // A popup starts hidden, but here the step around it is what gets shown and hidden.
    layout.Object().SetActive(true);
    layout.NudgesOnStrayTaps(layout);
    TutorialPanels::FurnishPage(layout.Column("Page"), name, page);
    AddButtons(step, layout, layout.Row("TutorialBottomButtons").FillWidth().Align(ui::Align::End).FollowsText(), true);
}

/// The camera's button, and for a class without a camera the block editor's beside it.
void AddButtonStep(ui::Builder step, const TutorialPage& page) {
    // Has to be the step's first child: LiftButtons puts the photo button at 1 and the other at 2,
    // over the shade and under the layout.
    ui::Builder shade = step.Group("Shadow");
    shade.Add<ui::Scrim>();
    ui::Builder layout = AddNarrowLayout(step, page, false);
    layout.Label("AsideText", ScriptTerms::Tutorial_Content::M1MakePhotoTutorialBlocks);
    shade.NudgesOnStrayTaps(layout);
    step.Get<Step>().ButtonNextName = "ButtonPhoto";
    step.Get<Step>().ButtonAsideName = "ButtonBlueprint";
}

ui::Builder AddCameraStep(ui::Builder step, const TutorialPage& page, const std::string& button, void (Step::*back)()) {
    ui::Builder layout = AddNarrowLayout(step, page, false);
    layout.NudgesOnStrayTaps(layout);
    PlaceBelowCameraPicture(layout);
    // Joins LoadPrevScene on the same button, so that the camera goes back along with the
    // tutorial.
    layout["TutorialBottomButtons/PrevButton"].OnClick(step.Get<Step>(), back);
    step.Get<Step>().ButtonNextName = "CameraPreview/MiddlePanel/" + button;
    return layout;
}

void FurnishTutorial(ui::Builder tutorial, const std::string& name) {
    const std::vector<TutorialPage> pages = TutorialDefinition::Load(name).pages;
    tutorial.Hidden();
    // Page 0 makes Scene1, pages 1 to 4 make Scene2 to Scene5, and 5 to 7 the steps over the real
    // screen. With fewer than eight pages, at() throws.
    AddBoardStep(AddStep(tutorial), pages.at(0));
    for (size_t i = 1; i < 5; ++i) AddPageStep(AddStep(tutorial), name, pages.at(i));
    AddButtonStep(AddStep(tutorial), pages.at(5));
    AddCameraStep(AddStep(tutorial), pages.at(6), "StopVideoButton", &Step::LoadPrevSceneFromScene7);

    ui::Builder last = AddCameraStep(AddStep(tutorial), pages.at(7), "ExecuteButton", &Step::LoadPrevSceneFromScene8);
    // JudgeProgram shows either this label, or the page's own text together with the toggle.
    last.Label("MistakeText", ScriptTerms::Tutorial_Content::M1MakePhotoTutorialMistake);
    TutorialPanels::AddDontShowAgainToggle(last);
}

}  // namespace

void RegisterPhotoTutorials() {
    // Both names share one builder but load their own pages. The lambda holds a copy of the name,
    // and so does not depend on the loop's variable.
    for (const std::string name : {"MakePhotoTutorial", "QorrMakePhotoTutorial"})
        TutorialPanels::Register(name, {name, [name](SceneObject& tutorial) { FurnishTutorial(tutorial, name); }});
}
