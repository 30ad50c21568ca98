/*
 * Lets blocks be picked up, carried, and hung on one another or laid down loose. `StartDrag` runs
 * `PickUp`, which unlinks the block and makes it follow the drag, while `OnLateFrame` lights up
 * the slot it would drop into. `StopDrag` runs `Drop`, which links the block to the nearest
 * fitting slot or shifts it clear of the others, and then refreshes the code. The links between
 * blocks, the scene parents and the active state of the slots must change together.
 */
#include "capture/blocks/Block3D.h"

#include "base/Json.h"
#include "capture/blocks/BlockEditorController.h"
#include "capture/blocks/DragController.h"
#include "capture/blocks/EditorBlockFactory.h"
#include "capture/blocks/ErrorPopups.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"

BlueprintAnimationSettings::BlueprintAnimationSettings(const std::string& path) {
    ReadJsonFile(path, [&](const Json& json) {
        const auto read = [&](const char* name, Curve& curve, float& seconds) {
            std::vector<Vector2> keys;
            // Each key is a pair of numbers. The curves are read at elapsed time divided by
            // `seconds`, so the first number is a share of the duration and not a time.
            for (const Json& key : json.at(name).at("curve"))
                keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
            curve = Curve(keys);
            seconds = json.at(name).at("seconds");
        };
        read("pickUp", PickUpCurve, PickUpTime);
        read("dropAcross", DropXZCurve, DropXZTime);
        read("dropDown", DropYCurve, DropYTime);
    });
}

void BlockSlot::Connect(Block3D& block) {
    block.object.SetParent(&Snap(), true);
    (Sideways ? Parent.RightConnection : Parent.BotConnection) = block;
    (Sideways ? block.LeftConnection : block.TopConnection) = Parent;
    // `GetSlot` passes over inactive slots, so a taken slot is offered to no other block.
    Disable();
}

// Leaves the block's scene parent as it is; `PickUp` sets a new one right after detaching.
void BlockSlot::Disconnect(Block3D& block) {
    (Sideways ? Parent.RightConnection : Parent.BotConnection) = nullptr;
    (Sideways ? block.LeftConnection : block.TopConnection) = nullptr;
    Enable();
}

SceneObject& BlockSlot::Snap() const {
    return *(Sideways ? Parent.RightSnap : Parent.BotSnap);
}

BlockTrigger::BlockTrigger(Block3D& parent, TriggerVolume& sensor) : Parent(parent), sensor(sensor) {
    sensor.onEnter.Add(this, &BlockTrigger::Notice);
    // `Clear` also forgets slots that the sensor still touches. Those need not enter again, so
    // staying in reach lists them too.
    sensor.onStay.Add(this, &BlockTrigger::Notice);
    sensor.onExit.Add(*this, [this](Collider& other) { std::erase(_slotsInRange, other.object.TryGet<BlockSlot>()); });
}

void BlockTrigger::Notice(Collider& other) {
    BlockSlot* slot = other.object.TryGet<BlockSlot>();
    if (slot && std::find(_slotsInRange.begin(), _slotsInRange.end(), slot) == _slotsInRange.end())
        _slotsInRange.emplace_back(slot);
}

BlockSlot* BlockTrigger::GetSlot() {
    // A listed slot may since have been destroyed, taken or become unfit, so each is checked anew.
    // Distance is measured on the table alone, without the height at which the block is held.
    sensor.Sense();
    const Vector2 position = Parent.transform.Position();
    BlockSlot* nearest = nullptr;
    float least = Sizing::kUnlimited;
    for (const Ref<BlockSlot>& slot : _slotsInRange) {
        if (!slot || !slot->object.IsActive() || !Parent.ValidateDrop(*slot)) continue;
        const float distance = glm::distance(position, Vector2(slot->Snap().transform.Position()));
        if (distance < least) nearest = slot.Get();
        least = std::min(least, distance);
    }
    return nearest;
}

BlockKind Block3D::Kind() const {
    return BlockSetupController->Kind();
}

void Block3D::OnFirstFrame() {
    ErrorCanvas->Initialize();
    // `StartDrag` sets `SkipInit`, so a block picked up before its first frame is not dropped out
    // of the hand.
    if (!SkipInit) StopDrag();
}

void Block3D::StartDrag() {
    SkipInit = true;
    StopAllRoutines();
    StartRoutine(PickUp());
}

void Block3D::StopDrag() {
    _dragged = false;
    StopAllRoutines();
    StartRoutine(Drop());
}

bool Block3D::ValidateDrop(const BlockSlot& slot) const {
    const Block3D& host = slot.Parent;
    // A block cannot hang on itself or on what it carries: the links would form a ring, and
    // `Group` would never end.
    if (host.object.IsWithin(object)) return false;
    // A variable fits both ways, but only the first block of a row can carry the rows below.
    if (!slot.Sideways) return CanJoinTop && !host.LeftConnection;
    // The joints fit when they share a flag: 1 and 3 share 1, while 1 and 2 share none. A block
    // that carries something below cannot join sideways, as it would no longer be the first of its
    // row.
    return CanJoinLeft && (host.Connection & Connection) != 0 && !BotConnection;
}

Routine Block3D::PickUp() {
    const auto& settings = BlueprintAnimationSettings::Instance();
    const Ref<DragController> controller = DragController::instance();
    Trigger->Clear();
    Detach();
    object.SetParent(&controller->Table(), true);
    // A glide cut short leaves its target behind, and `OnDisable` would throw the held block
    // there.
    destination.reset();
    _dragged = true;

    const Vector3 start = transform.Position();
    // Has no end of its own: it follows the drag until `StartDrag` or `StopDrag` stops the
    // routines.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float progress = settings.PickUpCurve(elapsed / settings.PickUpTime);
        transform.SetPosition(Lerp(start, controller->ResultingDragPosition, progress));
        // The extra frame lets the step that passes the end still cast its shadow. With 0.2 s to
        // rise and frames of 0.15 s, the steps at 0.15 and 0.3 cast one, and that at 0.45 does
        // not.
        if (elapsed <= settings.PickUpTime + Time::Delta()) CastShadows(progress);
        co_yield NextFrame();
    }
}

Routine Block3D::Drop() {
    // `StopDrag` has already cleared `_dragged`, so `OnLateFrame` does not light the slot again.
    HighlightSlot(nullptr);
    const Ref<BlockSlot> slot = Trigger->GetSlot();
    if (slot) {
        co_yield DropInSlot(slot);
        BlockEditorController::instance()->onBlockSnapped.Raise();
    } else {
        co_yield EmptyDrop();
    }
    BlockEditorController::instance()->RefreshCode();
}

Routine Block3D::DropInSlot(Ref<BlockSlot> slot) {
    DragController::instance()->RemoveRoot(*this);
    slot->Connect(*this);
    // `Connect` has made the slot's snap point the parent, so the local origin is the place to
    // rest.
    co_yield GlideTo(Vector3(0));
}

Routine Block3D::EmptyDrop() {
    const Vector2 shift = ShiftClearOfOthers();
    // `AddRoot` supplies the height at which the loose block comes to rest.
    const Vector3 place(Vector2(transform.localPosition) + shift, DragController::instance()->AddRoot(*this));
    co_yield GlideTo(place);
}

namespace {

/// A loose block lies at least this far from the others, so that it never looks joined to them.
constexpr float kLooseGap = 0.3f;

Rect BodyOnTable(const Block3D& block) {
    const Rect body = block.BlockSetupController->Body();
    const Vector2 at = block.transform.Position();
    return {at + body.min, at + body.max};
}

/// The least move of `moving` that takes it clear of `fixed` by the gap, to one of four sides.
Vector2 LeastMoveApart(const Rect& moving, const Rect& fixed) {
    // With `moving` from 0 to 1 and `fixed` from 0.5 to 2 across, the moves are 2.3 to the right
    // or -0.8 to the left. If both span 0 to 1 the other way, those moves are -1.3 and 1.3, so
    // -0.8 wins.
    const Vector2 moves[] = {{fixed.max.x + kLooseGap - moving.min.x, 0},
                             {fixed.min.x - kLooseGap - moving.max.x, 0},
                             {0, fixed.min.y - kLooseGap - moving.max.y},
                             {0, fixed.max.y + kLooseGap - moving.min.y}};
    return *std::ranges::min_element(moves, {}, [](Vector2 move) { return glm::length(move); });
}

}  // namespace

/// A block dropped where it does not hang, close by a block or on top of one, would look joined to it; it is moved
/// plainly apart instead. A few rounds are enough, as a table holds few stacks.
Vector2 Block3D::ShiftClearOfOthers() {
    // Getting clear of one block may bring the stack up against another, even back and forth; the
    // cap ends that, and the shift reached so far is used.
    constexpr int kRounds = 8;
    const std::vector<Block3D*> group = Group();
    std::vector<Rect> others;
    for (const Block3D* other : Scenes::FindAll<Block3D>()) {
        if (std::ranges::find(group, other) == group.end() && other->object.IsActive())
            others.push_back(BodyOnTable(*other));
    }
    // The whole stack moves, so it is the stack's outline that must come clear: a row or a block further down may be
    // what came to lie on the other block.
    std::vector<Rect> bodies;
    Rect outline = BodyOnTable(*this);
    for (const Block3D* block : group) {
        bodies.push_back(BodyOnTable(*block));
        outline = outline.Union(bodies.back());
    }
    Vector2 shift(0);
    for (int round = 0; round < kRounds; ++round) {
        const auto near = [&](const Rect& other) {
            // Tests the single bodies and not the outline, so a block lying in an empty corner of
            // the stack's outline does not push it away.
            return std::ranges::any_of(bodies, [&](const Rect& body) {
                // A move leaves a gap of just 0.3. Testing for 0.297 keeps rounding from finding
                // the same block in the way again.
                return Rect{body.min + shift, body.max + shift}.Overlaps(other.Grown(kLooseGap * 0.99f));
            });
        };
        const auto blocking = std::ranges::find_if(others, near);
        if (blocking == others.end()) break;
        shift += LeastMoveApart({outline.min + shift, outline.max + shift}, *blocking);
    }
    return shift;
}

Routine Block3D::GlideTo(Vector3 target) {
    const auto& settings = BlueprintAnimationSettings::Instance();
    const Vector3 start = transform.localPosition;
    // A smaller z is nearer the camera, so this is the height above the target as a share of the
    // full lift. From 2 above with an offset of 4 it is 0.5, and the shadow shrinks from there to
    // 0 as `down` reaches 1.
    const float startHeight = Clamp01((target.z - start.z) / DragController::instance()->UpwardsOffset);
    // Noted before the first yield, so that `OnDisable` can finish the move at any point of the
    // glide.
    destination = target;
    for (float elapsed = 0; elapsed < std::max(settings.DropXZTime, settings.DropYTime); elapsed += Time::Delta()) {
        const float down = settings.DropYCurve(elapsed / settings.DropYTime);
        const float across = settings.DropXZCurve(elapsed / settings.DropXZTime);
        transform.localPosition = start + (target - start) * Vector3(across, across, down);
        CastShadows(startHeight * (1 - down));
        co_yield NextFrame();
    }
    // The last step in the loop falls short of the end, so the exact place is set here. With both
    // times 0 the loop is skipped and the block goes straight there.
    transform.localPosition = target;
    destination.reset();
    CastShadows(0);
}

void Block3D::OnLateFrame() {
    if (_dragged) HighlightSlot(Trigger->GetSlot());
}

/// Closing the editor stops the routines, and must not leave a block in the air.
void Block3D::OnDisable() {
    if (!destination) return;
    transform.localPosition = *std::exchange(destination, std::nullopt);
    CastShadows(0);
}

void Block3D::Detach() {
    // Goes through the neighbour's slot, which clears the link on both blocks and frees the slot.
    // The links to the right and below stay, so the block takes along what it carries.
    if (TopConnection) TopConnection->DownSlot->Disconnect(*this);
    if (LeftConnection) LeftConnection->RightSlot->Disconnect(*this);
}

std::vector<Block3D*> Block3D::Group() {
    std::vector<Block3D*> group{this};
    // The list is its own queue: blocks found are added at the end and visited in turn. The index
    // stays valid when `push_back` moves the storage, as an iterator would not. If A has B at its
    // right and C below, and B has D at its right, the order is A, B, C, D.
    for (size_t i = 0; i < group.size(); ++i) {
        for (Block3D* next : {group[i]->RightConnection.Get(), group[i]->BotConnection.Get()}) {
            if (next) group.push_back(next);
        }
    }
    return group;
}

Rect Block3D::Outline() {
    Rect outline = BodyOnTable(*this);
    for (const Block3D* block : Group()) outline = outline.Union(BodyOnTable(*block));
    return outline;
}

// Lights the two edges that would meet, one on the slot's block and one on this block. Null puts
// out whatever is lit.
void Block3D::HighlightSlot(const BlockSlot* slot) {
    std::vector<Ref<SceneObject>> wanted;
    if (slot) {
        wanted = slot->Sideways ? std::vector{slot->Parent.RightHighlight, LeftHighlight}
                                : std::vector{slot->Parent.BotHighlight, TopHighlight};
    }
    if (wanted == shownHighlights) return;
    // The old pair goes out before the new one lights up, because this block's own edge can belong
    // to both and must end up lit.
    for (const Ref<SceneObject>& highlight : std::exchange(shownHighlights, wanted)) {
        if (highlight) highlight->SetActive(false);
    }
    for (const Ref<SceneObject>& highlight : wanted) highlight->SetActive(true);
    if (slot) BlockSetupController->Outline(*wanted.front());
}

void Block3D::CastShadows(float height) {
    for (Block3D* block : Group()) block->BlockSetupController->CastShadow(height);
}
