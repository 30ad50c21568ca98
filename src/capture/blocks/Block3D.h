#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Collider.h"
#include "language/catalogue/BlockKind.h"
#include "shell/framework/FactorySystem.h"

class Block3D;
class EditorBlockLocalize;
class ErrorCanvas;

/// How blocks rise and settle. Times are in seconds.
class BlueprintAnimationSettings : public SingletonScriptableObject<BlueprintAnimationSettings> {
public:
    explicit BlueprintAnimationSettings(const std::string& path);

    /// The "XZ" pair moves a block over the table, and the "Y" pair lowers it.
    Curve PickUpCurve, DropXZCurve, DropYCurve;
    float PickUpTime = 0, DropXZTime = 0, DropYTime = 0;
};

/// The place below a block, or at its right, where another can hang. Its object is active while it is free.
class BlockSlot : public Component {
public:
    BlockSlot(Block3D& parent, bool sideways) : Parent(parent), Sideways(sideways) {}

    /// The block keeps its place in the world, and from now on moves with this slot's block.
    void Connect(Block3D& block);
    void Disconnect(Block3D& block);
    void Enable() { object.SetActive(true); }
    void Disable() { object.SetActive(false); }
    /// Where a block that hangs here lies.
    SceneObject& Snap() const;

    Block3D& Parent;
    const bool Sideways;
};

/// The body by which a block is picked up, and the sensor with which it feels for slots while it is held.
class BlockTrigger : public Component {
public:
    BlockTrigger(Block3D& parent, TriggerVolume& sensor);

    /// The nearest free slot in reach that takes the block, or null.
    BlockSlot* GetSlot();
    void Clear() { _slotsInRange.clear(); }

    Block3D& Parent;
    TriggerVolume& sensor;

private:
    void Notice(Collider& other);

    std::vector<Ref<BlockSlot>> _slotsInRange;
};

/// A block on the editor's table, which is seen from straight above: its height is its distance towards the camera.
/// Every link is recorded on both blocks, and a block carries all that hangs below it and at its right.
class Block3D : public Component, public FactorySystem::IPooledObject {
public:
    enum ConnectionType { Default = 1, Round = 2 };

    BlockKind Kind() const;

    void StartDrag();
    void StopDrag();
    bool ValidateDrop(const BlockSlot& slot) const;
    /// Both link the block at once, and then let it glide into place.
    Routine DropInSlot(Ref<BlockSlot> slot);
    Routine EmptyDrop();

    /// This block and all that it carries.
    std::vector<Block3D*> Group();
    /// Where the group lies on the table.
    Rect Outline();

    // The editor never reuses a block.
    bool Free() const override { return false; }
    void Begin(const FactorySystem::IPooledObjectProperties&) override {}
    void Execute() override {}
    void End() override {}

    Ref<Block3D> RightConnection, BotConnection, LeftConnection, TopConnection;
    /// It does not settle by itself in its first frame.
    bool SkipInit = false;
    bool CanJoinBot = false, CanJoinTop = false, CanJoinRight = false, CanJoinLeft = false;
    /// The shapes of its side joints, as flags.
    int Connection = Default;

    Ref<EditorBlockLocalize> BlockSetupController;
    Ref<::ErrorCanvas> ErrorCanvas;
    Ref<BlockSlot> DownSlot, RightSlot;
    Ref<BlockTrigger> Trigger;
    Ref<SceneObject> BotSnap, RightSnap;
    Ref<SceneObject> TopHighlight, BotHighlight, LeftHighlight, RightHighlight;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override { Detach(); }

    Routine PickUp();
    Routine Drop();
    Routine GlideTo(Vector3 target);
    /// How far the block must move from where it lies so that nothing of it looks joined to a block that it does not
    /// hang on.
    Vector2 ShiftClearOfOthers();
    void Detach();
    void HighlightSlot(const BlockSlot* slot);
    void CastShadows(float height);

    bool _dragged = false;
    /// The local position at which it comes to rest, while it is on its way there.
    std::optional<Vector3> destination;
    std::vector<Ref<SceneObject>> shownHighlights;
};
