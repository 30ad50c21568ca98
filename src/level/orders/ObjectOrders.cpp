/*
 * Lets the hero pick up, put down and use board objects, and switches drawing on and off.
 * `CanExecute` examines the tiles at or around him and keeps what it found in the component;
 * `Execute` acts on that stored result without looking again, so it has to follow a successful
 * check at once. Picking and putting down also refresh the inventory panel, if there is one. Each
 * `Execute` ends by releasing the commander, after a second or, for drawing, straight away.
 */
#include "level/orders/ObjectOrders.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "level/board/MapCollider.h"
#include "level/board/RaycastInteraction.h"
#include "level/screen/ObjectsPanel.h"

namespace {

void RefreshInventoryView() {
    if (const auto panel = ObjectsPanel::Find()) panel->RefreshInventoryPanel();
}

bool IsLog(const RaycastInteraction& item) {
    return item.object.tag == "ObjectWoodenLog";
}

bool IsBeyondEdge(Vector2 point) {
    return std::ranges::any_of(Board::Hits(point).objects,
                               [](const Ref<RaycastInteraction>& hit) { return hit->object.TryGet<MapCollider>(); });
}

}  // namespace

void ObjectOrder::Gesture() {
    Hero().GetAnimator().SetTrigger("activate");
    ExecuteNextOrderAfterDelay(kOrderSeconds);
}

bool Pick::CanExecute(std::optional<Orders>) {
    const Board::Hits hits(Hero().Position());
    // Water is judged from everything on the tile, before the list below is thinned out.
    const bool isOverWater = hits.Any(&RaycastInteraction::isWater);
    pickableObjects = hits.objects;
    std::erase_if(pickableObjects, [&](auto& hit) { return !hit->isPickable || (isOverWater && IsLog(*hit)); });
    return !pickableObjects.empty();
}

void Pick::Execute(std::optional<Orders>) {
    for (const auto& item : pickableObjects) Hero().PickUp(*item);
    RefreshInventoryView();
    Gesture();
}

bool Leave::CanExecute(std::optional<Orders> parameter) {
    leavable = nullptr;
    // The loop does not stop at a match, so the last leavable item wins: with a log and then a
    // seedling in the inventory, the seedling is put down.
    for (const Ref<SceneObject>& item : Hero().inventory) {
        auto* properties = item->TryGet<RaycastInteraction>();
        if (properties && properties->isLeavable) leavable = properties;
    }
    if (!leavable) return false;
    if (leavable->objectSize != 1 && leavable->objectSize != 3) {
        Log::Error("Can only leave objects with size 1 or 3.");
        return false;
    }
    if (IsLog(*leavable)) return CanLayLog(parameter);

    const Board::Hits hits(Hero().Position() + Board::StepTowards(Hero().direction, parameter));
    // A seedling needs something actionable on the target tile to be put into.
    if (leavable->object.tag == "ObjectSeedling") return hits.Any(&RaycastInteraction::isActionable);
    LogRefusal(hits.colliderCount);
    return false;
}

bool Leave::CanLayLog(std::optional<Orders> parameter) const {
    const Vector2 middle = Hero().Position() + Board::StepTowards(Hero().direction, parameter);
    const Vector2 along = Board::Step(Board::Towards(Hero().direction, parameter));
    // The log's ends lie one step before and one step behind its middle. A collider under either
    // is enough to refuse: 0 + 1 gives 1, and only 0 + 0 can pass.
    const int underEnds = Board::Hits(middle - along).colliderCount + Board::Hits(middle + along).colliderCount;
    // The edge is one tile thick, and what lies behind it looks like plain ground.
    if (underEnds == 0 && !IsBeyondEdge(middle)) return true;
    LogRefusal(underEnds);
    return false;
}

void Leave::LogRefusal(int colliderCount) const {
    Log::Info(Text::Format("Leave can execute: {0} {1}", leavable->object.name, colliderCount));
}

void Leave::Execute(std::optional<Orders> parameter) {
    Hero().PutDown(*leavable, parameter);
    RefreshInventoryView();
    Gesture();
}

bool Use::CanExecute(std::optional<Orders>) {
    using enum Utils::Direction;
    activableObjects.clear();
    for (const Utils::Direction side : {South, West, North, East}) {
        // Two quarter turns give the side behind the hero. Facing north he skips south, and
        // gathers from west, north and east in that order.
        if (side == Utils::Turned(Hero().direction, 2)) continue;
        const Board::Hits hits(Hero().Position() + Board::Step(side));
        std::ranges::copy_if(hits.objects, std::back_inserter(activableObjects),
                             [](auto& hit) { return hit->isActionable; });
    }
    return !activableObjects.empty();
}

void Use::Execute(std::optional<Orders>) {
    for (const auto& item : activableObjects) item->Use();
    ExecuteNextOrderAfterDelay(kOrderSeconds);
}

void Draw::Execute(std::optional<Orders>) {
    // The flag changes before the release, so that the next order already finds the new state.
    isDrawing = !isDrawing;
    ExecuteNextOrder();
}
