/*
 * Leads the player through the photo tutorial and darkens the board around a spot. Each step binds
 * its buttons by path in OnCreate, and their clicks end in ShowStep, which hides the step and
 * shows the sibling at the wanted index, or closes the tutorial when there is none. From Scene6
 * on, the steps work with the real screen: Scene6 borrows its buttons, the later two follow the
 * camera window each frame, and Scene8 judges the program. Borrowed buttons go back before their
 * step is hidden.
 */
#include "capture/camera/tutorial/MakePhotoTutorial.h"

#include <cmath>

#include "capture/camera/scan/CameraPreview.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "language/catalogue/BlocksManager.h"
#include "level/program/Translator.h"
#include "level/tutorials/Tutorial.h"
#include "shell/accounts/PreferenceManager.h"

namespace {

using Step = MakePhotoTutorialSceneController;

constexpr float kPulseSeconds = 0.5f;

/// Empty while the window is closed.
Ref<CameraPreview> OpenCamera() {
    return Scenes::Find<CameraPreview>();
}

void SetScale(const Ref<SceneObject>& button, float scale) {
    if (button) button->transform.scale = Vector2(scale);
}

}  // namespace

void Step::OnCreate() {
    ButtonNext = Bind(ButtonNextName, &Step::LoadNextScene);
    ButtonPrev = Bind(ButtonPrevName, &Step::LoadPrevScene);
    Bind(ButtonDiscardName, &Step::CancelTutorialFromScene);
    // The block editor pictures the screen as it opens, and the tutorial must be gone from that picture.
    ButtonAside = Bind(ButtonAsideName, &Step::CancelTutorialFromScene, true);
}

Ref<SceneObject> Step::Bind(const std::string& path, void (Step::*action)(), bool first) {
    const Ref<SceneObject> button = path.empty() ? nullptr : Scenes::Find(path);
    if (!button) return nullptr;
    // The screen's own buttons are still pressed when the tutorial is over.
    const auto listener = [this, action] {
        if (IsActiveAndEnabled()) (this->*action)();
    };
    auto& clicks = button->Get<ui::Button>().onClick;
    first ? clicks.AddFirst(*this, listener) : clicks.Add(*this, listener);
    return button;
}

void Step::OnEnable() {
    // The close button hides the panel that it sits on, and the tutorial can be opened again.
    for (SceneObject* part : object.Children()) part->SetActive(true);

    if (object.name == "Scene1") TickDontShowAgain();
    if (object.name == "Scene6") LiftButtons();
    if (object.name == "Scene7" && OpenCamera()) OpenCamera()->ScanModePanel->SetActive(false);
    if (object.name == "Scene8") JudgeProgram();
}

void Step::OnFrame() {
    // The remainder runs from -0.5 to 0.5 within a second, so the scale climbs from 1 to 1.05 and
    // falls back: 1.025 at 2.25 s, 1.05 at 2.5 s, 1.025 at 2.75 s. kPulseSeconds thus sets the
    // size of the pulse as well as its pace.
    const float scaleValue = float(std::abs(std::remainder(Time::Now(), 2 * kPulseSeconds))) / 10;
    SetScale(glowNextButton ? ButtonNext : ButtonPrev, 1 + scaleValue);
    if (object.name == "Scene7" || object.name == "Scene8") FollowCameraWindow();
}

void Step::OnDisable() {
    // A button of the real screen outlives the step, and must not keep a half-grown scale.
    SetScale(ButtonNext, 1);
    SetScale(ButtonPrev, 1);
}

void Step::FollowCameraWindow() {
    const Ref<CameraPreview> camera = OpenCamera();
    if (!camera) return CancelTutorialFromScene();
    // Once the camera scans again there is no result to judge, so the step before takes over.
    if (object.name == "Scene8" && camera->IsScanning()) LoadPrevScene();
}

/// The toggle is stored when it goes, and starts ticked at each showing, as in every other tutorial.
void Step::TickDontShowAgain() {
    object.Child("NarrowBottomLayout/TutorialToggle")->Get<ui::Toggle>().ShowOn(true);
}

/// Over the shade, which is the step's first child, and below its words.
void Step::LiftButtons() {
    for (const Ref<SceneObject>& button : {ButtonNext, ButtonAside}) {
        if (!button || !button->IsActive()) continue;
        // Noted before the move. Of two buttons at 3 and 4 under one parent, the second is noted
        // at 3, since the first has left. Put back in reverse, it returns to 3, and the first,
        // also going to 3, pushes it to 4.
        lifted.push_back({button, button->Parent(), button->SiblingIndex()});
        button->SetParent(&object);
        button->SetSiblingIndex(int(lifted.size()));
    }
}

void Step::MoveButtonsToInitialPosition() {
    // Backwards, so that each finds its siblings as it left them.
    for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) {
        if (!it->button || !it->parent) continue;
        it->button->SetParent(&*it->parent);
        it->button->SetSiblingIndex(it->siblingIndex);
    }
    lifted.clear();
}

void Step::JudgeProgram() {
    // No program counts as an empty one, and so as a mistake. The button to go back then pulses.
    glowNextButton = CheckFirstProgram(Translator::instance()->Program.value_or(MarkerProgram()));
    object.Child("NarrowBottomLayout/TutorialToggle")->SetActive(glowNextButton);
    object.Child("NarrowBottomLayout/Text")->SetActive(glowNextButton);
    object.Child("NarrowBottomLayout/MistakeText")->SetActive(!glowNextButton);
}

bool Step::CheckFirstProgram(const MarkerProgram& program) {
    using enum BlockKind;
    const std::vector<std::vector<BlockKind>> expected{{BEGIN}, {STEP, DIGIT_2}, {END}};
    // Lengths must match too, so a row {STEP} without its number fails, and so does an extra row.
    // Ids are compared by kind, so different ids of one kind are equally good.
    return std::ranges::equal(program, expected, [](const MarkerRow& ids, const std::vector<BlockKind>& kinds) {
        return std::ranges::equal(ids, kinds, {},
                                  [](int id) { return Translator::instance()->blocksManager->KindOf(id); });
    });
}

void Step::LoadNextScene() {
    ShowStep(object.SiblingIndex() + 1);
}

void Step::LoadPrevScene() {
    ShowStep(object.SiblingIndex() - 1);
}

void Step::CancelTutorialFromScene() {
    ShowStep(-1);
    // Scene7 hides this panel, so it is set again to match what the window is doing.
    if (const auto camera = OpenCamera()) camera->ScanModePanel->SetActive(camera->IsScanning());
}

void Step::ShowStep(int index) {
    // Must come before the step is hidden, or the lifted buttons, now its children, would vanish
    // with it.
    MoveButtonsToInitialPosition();
    object.SetActive(false);
    SceneObject& tutorial = *object.Parent();
    index >= 0 && index < tutorial.ChildCount() ? tutorial.Child(index)->SetActive(true) : tutorial.SetActive(false);
}

void Step::LoadPrevSceneFromScene7() {
    // Sees to the camera alone. The tutorial itself goes back through LoadPrevScene, which
    // OnCreate binds to the same button.
    OpenCamera()->CancelButton();
}

void Step::LoadPrevSceneFromScene8() {
    OpenCamera()->RetakeButton();
}

void MakePhotoTutorialShadowController::OnFrame() {
    const Vector2 firstCell = Vector2(Scenes::FindWithTag("MapTiles")->transform.Position()) + startingPoint;
    // Cells are addressed by their centres, hence the halves: {1, 4} with size {3, 3} lights 0.5
    // to 3.5 across and 4.5 down to 1.5. Viewport coordinates run from 0 to 1 over the screen, so
    // they can serve as anchors below.
    const Vector2 topLeft = Camera::Main()->WorldToViewport(firstCell + Vector2(-0.5f, 0.5f));
    const Vector2 bottomRight = Camera::Main()->WorldToViewport(firstCell + Vector2(size.x - 0.5f, 0.5f - size.y));

    const auto cover = [](const Ref<SceneObject>& shadow, Vector2 from, Vector2 to) {
        shadow->transform.anchorMin = from;
        shadow->transform.anchorMax = to;
    };
    cover(TopShadow, {0, topLeft.y}, {1, 1});
    cover(BottomShadow, {0, 0}, {1, bottomRight.y});
    // The side shadows fill just the band between the other two, so that no part is darkened
    // twice.
    cover(LeftShadow, {0, bottomRight.y}, topLeft);
    cover(RightShadow, bottomRight, {1, topLeft.y});
}
