/*
 * Runs the animated change between board and editor as routines, of which Begin lets one run at a
 * time. Entering takes its two still pictures while the board is still showing, then swaps the
 * windows and blends; leaving blends back first and swaps afterwards. The run variant leaves in
 * the same way, pauses, and then starts the program. Blend sets the whole look from a single
 * number, so both directions share it.
 */
#include "capture/blocks/TransitionController.h"

#include "capture/blocks/BlockEditorController.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "level/board/MapCollider.h"

namespace {

constexpr float kPauseBeforeRun = 0.5f;
/// Around the tiles, for the board's rim and for tall things in its last row.
constexpr Insets kAroundTiles{0.25f, 0.6f, 0.25f, 0.5f};
/// The miniature is what a player counts steps on, so it has this many pixels for each that it is shown with.
constexpr float kMiniatureSharpness = 2;

Rect Between(const Rect& from, const Rect& to, float blend) {
    return {Lerp(from.min, to.min, blend), Lerp(from.max, to.max, blend)};
}

}  // namespace

void TransitionController::EnterBlueprintMode() {
    Begin(EnterBlueprint());
}

void TransitionController::ExitBlueprintMode() {
    Begin(ExitBlueprint());
}

void TransitionController::ExitBlueprintModeAndRun() {
    Begin(ExitAndRun());
}

void TransitionController::Begin(Routine transition) {
    StopAllRoutines();
    // A routine that is stopped midway never reaches its own Raise(false), so listeners are told
    // here. ExitAndRun raises true again once it starts.
    onRunPending.Raise(false);
    StartRoutine(std::move(transition));
}

Routine TransitionController::EnterBlueprint() {
    // Looked up before ShowEditor switches this camera off, and kept, because leaving has to
    // switch the same one on again.
    if (!SceneCamera) SceneCamera = Camera::Main();
    // Both pictures must be taken before ShowEditor hides the main window and the board's camera.
    Screenshot->sprite = Sprite(Screen::Capture());
    Miniature->sprite = Sprite(PictureOfBoard());
    BackButton->SetActive(true);
    ShowEditor(true);
    co_yield Tween(animationTime, [this](float t) { Blend(curve(t)); });
}

Routine TransitionController::ExitBlueprint() {
    BackButton->SetActive(false);
    co_yield Tween(animationTime, [this](float t) { Blend(1 - curve(t)); });
    // The editor stays active until the blend has ended, as it has to be seen fading.
    ShowEditor(false);
    Screenshot->sprite = {};
}

Routine TransitionController::ExitAndRun() {
    onRunPending.Raise(true);
    co_yield ExitBlueprint();
    // Counted in real time, so the pause does not depend on the speed of the game.
    co_yield RealSeconds(kPauseBeforeRun);
    onRunPending.Raise(false);
    BlockEditorController::instance()->ExecuteProgram();
}

void TransitionController::ShowEditor(bool isShown) {
    MainWindow->SetActive(!isShown);
    SceneCamera->SetEnabled(!isShown);
    // The window goes first, so that a block which is still held is dropped on a table that is still there.
    BlueprintWindow->SetActive(isShown);
    EditorCamera->object.Parent()->SetActive(isShown);
}

void TransitionController::Blend(float blend) {
    const Transform& from = FullscreenTarget->transform;
    const Transform& to = FrameTarget->transform;
    Transform& frame = Frame->transform;
    // Anchors and offsets are both blended, since the two targets may differ in either. At 0.25
    // the frame has a quarter of its opacity and the screenshot three quarters.
    frame.anchorMin = Lerp(from.anchorMin, to.anchorMin, blend);
    frame.anchorMax = Lerp(from.anchorMax, to.anchorMax, blend);
    frame.SetOffsets(Between(from.Offsets(), to.Offsets(), blend));
    Miniature->transform.SetOffsets(Between({}, MiniatureTarget->transform.Offsets(), blend));
    Frame->object.Get<ui::CanvasGroup>().alpha = blend;
    Screenshot->color.a = 1 - blend;
}

Bitmap TransitionController::PictureOfBoard() const {
    const Ref<SceneObject> tiles = Scenes::FindWithTag("MapTiles");
    // A tile's position is its centre, so half a unit is taken off to reach the board's lower left
    // corner.
    const Rect board = Rect::FromSize(Vector2(tiles->transform.Position()) - 0.5f, BoardSize(*tiles));
    const Rect area{board.min - Vector2(kAroundTiles.left, kAroundTiles.bottom),
                    board.max + Vector2(kAroundTiles.right, kAroundTiles.top)};
    // Measured on the targets, not on the frame, whose own size changes during a transition.
    const Vector2 size = FrameTarget->transform.Size() + MiniatureTarget->transform.sizeDelta;

    Camera& camera = Instantiate(nullptr, "MiniatureCamera").Add<Camera>();
    camera.layers = SceneCamera->layers;
    camera.transform.SetPosition(area.Centre());
    // Half the height that shows the whole area, whichever side is tighter. An area of 10 by 4 in
    // a picture of 300 by 200 needs a height of 10 * 200 / 300 = 6.67, so the size is 3.33.
    camera.orthographicSize = std::max(area.Height(), area.Width() * size.y / size.x) / 2;
    Bitmap picture = camera.Render(size * FrameTarget->transform.ToWorld().Scale() * kMiniatureSharpness);
    // The camera exists for this one picture only and is removed before the editor appears.
    camera.object.DestroyNow();
    return picture;
}
