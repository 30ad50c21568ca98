/*
 * Turns pointer, touch, wheel and key input into moves of blocks and of the camera over the
 * editor's table. A block becomes held through OnPickUp, reached either by a ray into the table or
 * from a palette block through DragIntoScreen, and OnDrop lets it go. DraggedBlock is the shared
 * record of what is held, which the palette and the delete zone read as well. Wheel, keys and
 * pinches shift a zoom target, and OnFrame eases the camera towards it. DeleteDropZone notices a
 * drop by seeing DraggedBlock change.
 */
#include "capture/blocks/DragController.h"

#include "capture/blocks/BlockEditorController.h"
#include "capture/blocks/EditorBlockFactory.h"
#include "engine/Time.h"
#include "level/blocks/BlockLocalize.h"

namespace {

constexpr float kRayLength = 100;
// A share of the whole zoom range: with sizes from 3.5 to 14, one step changes the camera's size
// by 1.05.
constexpr float kZoomStep = 0.1f;
constexpr float kZoomPerPixel = 0.0015f;
constexpr float kZoomSpeed = 8;
/// Closer to its target than this, the zoom stops, so that the pictures need not be drawn anew for ever.
constexpr float kZoomRest = 0.002f;
constexpr float kRootSpacing = 0.001f;
/// The view stays this close to the middle of the table, so that no program can be lost from sight for good.
constexpr float kTableReach = 40;

}  // namespace

void DragController::OnAwake() {
    Singleton::OnAwake();
    // Only the target is set, so the view starts at its closest and eases out. With the default
    // numbers the target is (6.2 - 3.5) / 10.5, about 0.26.
    _targetZoom = (DefaultZoom - ZoomRange.x) / (ZoomRange.y - ZoomRange.x);
}

void DragController::OnBeginDrag(const PointerEvent& event) {
    // With two fingers down, FollowFingers pans and zooms instead, so a second finger must not
    // pick up a block.
    if (Input::Touches().size() > 1) return;
    if (event.button == PointerButton::Secondary) {
        ControllerState = State::Panning;
        mousePan = Pan{event.position, CastingCamera->transform.Position()};
    } else if (const Collider* hit =
                   Collider::Cast(CastingCamera->ScreenPointToRay(event.pressPosition), kRayLength, CastingMask)) {
        // The ray starts from where the press began, because by the time a drag is recognised the
        // pointer may have left the block.
        if (auto* trigger = hit->object.TryGet<BlockTrigger>()) OnPickUp(trigger->Parent, event);
    }
    OnAnyAction.Raise();
}

void DragController::OnDrag(const PointerEvent& event) {
    if (IsDragging() && event.pointer == holdingPointer) ResultingDragPosition = CalculateDragPosition(event);
    if (mousePan && !event.IsTouch()) PanTo(*mousePan, event.position);
}

void DragController::OnEndDrag(const PointerEvent& event) {
    if (!event.IsTouch()) mousePan.reset();
    // Another pointer that ends its drag must not drop the block that this one holds.
    if (IsDragging() && event.pointer != holdingPointer) return;
    // A quick flick ends before the block has caught up with the pointer.
    if (IsDragging()) DraggedBlock->transform.SetPosition(Vector2(ResultingDragPosition));
    OnDrop();
}

void DragController::OnPickUp(Block3D& block, const PointerEvent& event) {
    // Lets go of a block that is still held, so that there is at most one and the former still
    // gets its StopDrag.
    OnDrop();
    ControllerState = State::Dragging;
    DraggedBlock = block;
    holdingPointer = event.pointer;
    ResultingDragPosition = CalculateDragPosition(event);
    block.StartDrag();
}

void DragController::OnDrop() {
    ControllerState = State::None;
    // DraggedBlock is emptied before StopDrag runs, so IsDragging is already false in there and a
    // nested OnDrop finds nothing to drop.
    if (const Ref<Block3D> block = std::exchange(DraggedBlock, nullptr)) block->StopDrag();
}

// The pointer is clamped to the camera's part of the screen, so a block cannot be carried out of
// view. Smaller z is nearer to the viewer, hence the negative offset.
Vector3 DragController::CalculateDragPosition(const PointerEvent& event) const {
    const Rect view = CastingCamera->ScreenRect();
    const Vector2 point(std::clamp(event.position.x, view.min.x, view.max.x),
                        std::clamp(event.position.y, view.min.y, view.max.y));
    return {CastingCamera->ScreenToWorld(point), -UpwardsOffset};
}

// Restacks the other roots from back to front in their present order and returns the next free z
// in front. Three others get -0.001, -0.002 and -0.003, and the result is -0.004. The block's own
// z is left for the caller to set. Sorting works on a copy, so Roots keeps its order by age.
float DragController::AddRoot(Block3D& block) {
    std::erase(Roots, nullptr);
    if (std::find(Roots.begin(), Roots.end(), &block) == Roots.end()) Roots.emplace_back(block);

    std::vector<Ref<Block3D>> others = Roots;
    std::erase(others, &block);
    std::ranges::sort(others, std::greater(), [](const Ref<Block3D>& root) { return root->transform.localPosition.z; });
    float z = -kRootSpacing;
    for (const Ref<Block3D>& root : others) root->transform.localPosition.z = std::exchange(z, z - kRootSpacing);
    return z;
}

void DragController::OnFrame() {
    FollowFingers();
    FollowKeysAndWheel();
    // Input may push the target past either end; clamping it here each frame means that the next
    // step back takes effect at once.
    _targetZoom = Clamp01(_targetZoom);
    _currentZoom = std::abs(_targetZoom - _currentZoom) < kZoomRest
                       ? _targetZoom
                       : Lerp(_currentZoom, _targetZoom, Time::Delta() * kZoomSpeed);
    CastingCamera->orthographicSize = Lerp(ZoomRange.x, ZoomRange.y, _currentZoom);
}

void DragController::ZoomTo(float size) {
    // Setting both values leaves OnFrame nothing to ease, so the camera does not drift back to an
    // earlier target.
    _targetZoom = _currentZoom = Clamp01((size - ZoomRange.x) / (ZoomRange.y - ZoomRange.x));
    CastingCamera->orthographicSize = Lerp(ZoomRange.x, ZoomRange.y, _currentZoom);
}

void DragController::OnDisable() {
    mousePan = fingerPan = std::nullopt;
    if (DraggedBlock && DraggedBlock->IsActiveAndEnabled()) OnDrop();
}

void DragController::FollowFingers() {
    const std::vector<Vector2> touches = Input::Touches();
    if (touches.size() < 2) {
        // The state is restored just once, in the frame when the pinch ends. Doing it in each
        // frame without two fingers would wipe out the Panning state of a mouse pan.
        if (std::exchange(fingerPan, std::nullopt)) ControllerState = IsDragging() ? State::Dragging : State::None;
        return;
    }
    const Vector2 midpoint = (touches[0] + touches[1]) / 2.0f;
    const float distance = glm::distance(touches[0], touches[1]);
    // The start is recorded once per pinch, and pan and zoom are both computed from it, so
    // rounding does not add up over frames. Spreading the fingers by 200 pixels lowers the zoom
    // target by 0.3, which brings the view closer.
    if (!fingerPan) fingerPan = Pan{midpoint, CastingCamera->transform.Position(), distance, _targetZoom};
    ControllerState = State::Panning;
    PanTo(*fingerPan, midpoint);
    _targetZoom = fingerPan->startZoom + (fingerPan->startDistance - distance) * kZoomPerPixel;
}

void DragController::FollowKeysAndWheel() {
    if (Input::WasPressed(Key::Plus)) {
        _targetZoom -= kZoomStep;
    } else if (Input::WasPressed(Key::Minus)) {
        _targetZoom += kZoomStep;
    }
    if (const Vector2 wheel = Input::WheelDelta(); wheel != Vector2())
        _targetZoom += wheel.y >= 0 ? -kZoomStep : kZoomStep;
}

void DragController::PanTo(const Pan& pan, Vector2 position) {
    // At this sensitivity the table stays under the fingers at every zoom.
    const Vector2 PanningSensitivityRange = 2.0f * ZoomRange / CastingCamera->ScreenRect().Height();
    // An orthographic size is half the view's height, so twice the size over the height in pixels
    // gives table units per pixel: 7 / 1000 = 0.007 at size 3.5 on a view 1000 pixels high.
    const float sensitivity = Lerp(PanningSensitivityRange.x, PanningSensitivityRange.y, _targetZoom);
    const Vector2 place = pan.startCameraPosition - (position - pan.startPosition) * sensitivity;
    CastingCamera->transform.SetPosition(
        Vector2(std::clamp(place.x, -kTableReach, kTableReach), std::clamp(place.y, -kTableReach, kTableReach)));
}

bool DragIntoScreen::AcceptsDrag(const PointerEvent& event) const {
    return event.button == PointerButton::Primary && !DragController::instance()->IsDragging();
}

void DragIntoScreen::OnBeginDrag(const PointerEvent& event) {
    DragController& controller = *DragController::instance();
    // The new block is handed straight to OnPickUp, with no ray cast. From then on it is dragged
    // like one from the table, since the later events are forwarded to the controller.
    controller.OnPickUp(EditorBlockFactory::NewBlock(blockLocalize->block, controller.CalculateDragPosition(event)),
                        event);
    onDrag.Raise();
}

void DeleteDropZone::OnPointerEnter(const PointerEvent&) {
    if (!DragController::instance()->IsDragging()) return;
    // Coming back within the delay must cancel the pending exit, or it would clear the block just
    // noted.
    _exit.Stop();
    _cachedBlock = DragController::instance()->DraggedBlock;
}

void DeleteDropZone::OnPointerExit(const PointerEvent&) {
    _exit.Stop();
    if (IsActiveAndEnabled()) _exit = StartRoutine(ExitAfterDelay());
}

/// A finger leaves the zone as it lifts, which must still count as a drop on it.
Routine DeleteDropZone::ExitAfterDelay() {
    for (int frame = 0; frame < 3; ++frame) co_yield NextFrame();
    _cachedBlock = nullptr;
}

void DeleteDropZone::OnFrame() {
    for (const ActiveInactiveColorSet& set : Sets) set.Show(bool(_cachedBlock));
    // The noted block is no longer the held one, so it was dropped here. This also catches a
    // release whose exit event came first, as long as the three frames have not passed.
    if (_cachedBlock && _cachedBlock != DragController::instance()->DraggedBlock) StartRoutine(Delete());
}

Routine DeleteDropZone::Delete() {
    // Emptying _cachedBlock along with the deletion keeps OnFrame from starting a second one for
    // the same block.
    std::exchange(_cachedBlock, nullptr)->object.DestroyNow();
    for (int frame = 0; frame < 2; ++frame) co_yield NextFrame();
    BlockEditorController::instance()->RefreshCode();
}

void DynamicThresholdZone::OnFirstFrame() {
    // The result is cut to a whole number and set once: a canvas scale of 1.5 with the default
    // factor gives 15.
    Input::SetDragThreshold(int(object.FindInParents<ui::Canvas>()->ScaleFactor() * float(DefaultScalingFactor)));
}
