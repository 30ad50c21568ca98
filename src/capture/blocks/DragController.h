#pragma once

#include "capture/blocks/Block3D.h"
#include "engine/draw/Camera.h"
#include "engine/input/Pointer.h"
#include "shell/framework/Singleton.h"
#include "shell/views/LayoutHelpers.h"

class BlockLocalize;

/// The editor's input, on the widget that lies over the table: it picks blocks up and drops them, and pans and zooms
/// the view.
class DragController : public Corvel::Singleton<DragController>, public DragHandler, public PressHandler {
public:
    enum class State { None, Dragging, Panning };

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { OnAnyAction.Raise(); }

    void OnPickUp(Block3D& block, const PointerEvent& event);
    /// Drops the block that is held, if any.
    void OnDrop();
    bool IsDragging() const { return bool(DraggedBlock); }
    Vector3 CalculateDragPosition(const PointerEvent& event) const;

    /// Returns the z at which it lies on top of every other root.
    float AddRoot(Block3D& block);
    void RemoveRoot(Block3D& block) { std::erase(Roots, &block); }
    /// Sets the camera's size at once, within the zoom range.
    void ZoomTo(float size);
    /// The parent of the roots.
    SceneObject& Table() const { return *CastingCamera->object.Parent(); }

    Ref<Block3D> DraggedBlock;
    /// Where the held block should be.
    Vector3 ResultingDragPosition;
    /// The blocks that hang on no other, oldest first.
    std::vector<Ref<Block3D>> Roots;
    State ControllerState = State::None;
    Event<> OnAnyAction;

    Ref<Camera> CastingCamera;
    LayerMask CastingMask = kAllLayers;
    /// How high a held block floats.
    float UpwardsOffset = 2;
    /// The camera's sizes at the start, and when it is closest and furthest.
    float DefaultZoom = 6.2f;
    Vector2 ZoomRange{3.5f, 14};

private:
    struct Pan {
        Vector2 startPosition;
        Vector2 startCameraPosition;
        float startDistance = 0;
        float startZoom = 0;
    };

    void OnAwake() override;
    void OnFrame() override;
    void OnDisable() override;

    void FollowFingers();
    void FollowKeysAndWheel();
    void PanTo(const Pan& pan, Vector2 position);

    /// Of the pointer that holds the block.
    int holdingPointer = 0;
    std::optional<Pan> mousePan;
    std::optional<Pan> fingerPan;
    /// From 0 to 1 over the zoom range.
    float _targetZoom = 0;
    float _currentZoom = 0;
};

/// Lets a new block be pulled out of a block of the palette.
class DragIntoScreen : public Component, public DragHandler {
public:
    Ref<BlockLocalize> blockLocalize;
    Event<> onDrag;

private:
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { DragController::instance()->OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { DragController::instance()->OnEndDrag(event); }
};

/// Destroys a block that is let go over its widget, with all that the block carries.
class DeleteDropZone : public Component, public HoverHandler {
public:
    std::vector<ActiveInactiveColorSet> Sets;

private:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnFrame() override;
    void OnDisable() override { _cachedBlock = nullptr; }

    Routine ExitAfterDelay();
    Routine Delete();

    /// The held block, while it is over the zone.
    Ref<Block3D> _cachedBlock;
    TaskHandle _exit;
};

/// Makes the distance after which a press becomes a drag grow with the canvas that it lies on.
class DynamicThresholdZone : public Component {
public:
    int DefaultScalingFactor = 10;

private:
    void OnFirstFrame() override;
};
