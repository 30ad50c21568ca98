/*
 * Lets the hero pick up, put down and use things. The CanExecute methods consult the quest map and
 * the quest's inventory, while the Execute methods act on scene objects and the hero's own
 * inventory. Both sides therefore have to agree on what is carried and what lies where.
 */
#include "quest/play/orders/QuestObjectOrders.h"

#include "level/board/RaycastInteraction.h"
#include "quest/play/tiles/QuestMapObjectTile.h"

using namespace QuestModel;

bool PickTestOrder::CanExecute(std::optional<Orders>) {
    const Vector2Int cell = mainCharacter->GetPosition();
    // A collectible takes precedence, and a pickable is looked for only when there is none.
    ObjectPtr item = questMap->FindOneAtPosition(cell, ElementClass::Collectible);
    if (!item) item = questMap->FindOneAtPosition(cell, ElementClass::Pickable);
    if (IsLevelWithHero(item)) return true;

    const auto bridge = questMap->FindOneAtPosition<QuestMapBridge>(cell);
    // A bridge cannot be taken while the hero stands on the middle of an actual one; from its
    // other cells it can.
    return bridge && !(bridge->IsActualBridge() && bridge->IsMiddle(cell));
}

// Takes each pickable hit in the cell, not just the one item that CanExecute found.
void PickTestOrder::Execute(std::optional<Orders>) {
    const Board::Hits hits(Hero().Position());
    for (const auto& hit : hits.objects) {
        if (hit->isPickable) Hero().PickUp(*hit);
    }
    Gesture();
}

Vector2Int LeaveTestOrder::GetTargetPosition(std::optional<Orders> direction) const {
    const Vector2 step = Board::StepTowards(mainCharacter->GetDirection(), direction.value_or(Orders::HERE));
    return mainCharacter->GetPosition() + Vector2Int(step);
}

bool LeaveTestOrder::CanExecute(std::optional<Orders> direction) {
    const Vector2Int target = GetTargetPosition(direction);
    if (!questMap->CheckPosition(target)) return false;

    const QuestInventory& backpack = quest->GetInventory();
    if (IsLevelWithHero(questMap->FindOneAtPosition(target, ElementClass::DropZone)) &&
        backpack.FindOne(ElementClass::Pickable)) {
        return true;
    }
    const auto bridge = backpack.FindOne<QuestMapBridge>();
    return bridge && CanLay(*bridge, target);
}

// Turns the carried bridge itself, although the method is const, and leaves it as the last attempt
// had it, so it is already turned the way that fits. The hero's direction is tried first: if he
// faces north and the bridge lies east to west, it is turned to north and south, and turned once
// more if that does not fit. After a refusal it may also lie differently than before.
bool LeaveTestOrder::CanLay(QuestMapBridge& bridge, Vector2Int target) const {
    if (!bridge.IsParallel(mainCharacter->GetDirection())) bridge.RotateRight();
    if (questMap->CanBePlacedAt(target, bridge)) return true;
    bridge.RotateRight();
    return questMap->CanBePlacedAt(target, bridge);
}

void LeaveTestOrder::Execute(std::optional<Orders> direction) {
    const bool hasDropZone =
        questMap->FindOneAtPosition(GetTargetPosition(direction), ElementClass::DropZone) != nullptr;
    // The target decides what is put down: a pickable on a drop zone, a bridge elsewhere. The
    // first carried object of that class is taken.
    const ElementClass kind = hasDropZone ? ElementClass::Pickable : ElementClass::Bridge;
    const auto item = std::ranges::find_if(Hero().inventory, [kind](const Ref<SceneObject>& carried) {
        return carried->Get<GenericQuestMapObjectTile>().GetQuestMapObject()->IsInstanceOf(kind);
    });
    if (item == Hero().inventory.end()) throw std::logic_error("The hero does not carry what his backpack holds.");
    Hero().PutDown((*item)->Get<RaycastInteraction>(), direction.value_or(Orders::HERE));
    Gesture();
}

// Looks ahead, left and right of the hero but not behind him: facing north, he reaches the cells
// to the north, west and east.
ObjectList UseTestOrder::FindActivables() const {
    ObjectList activables;
    for (const Orders side : {Orders::FRONT, Orders::LEFT, Orders::RIGHT}) {
        const Vector2Int cell =
            mainCharacter->GetPosition() + Utils::StepOf(Board::Towards(mainCharacter->GetDirection(), side));
        if (!questMap->CheckPosition(cell)) continue;
        const ObjectPtr found = questMap->FindOneAtPosition<SwitchQuestMapObject>(cell);
        // The level test comes first and has to refuse null, since `found` is dereferenced right
        // after it.
        if (IsLevelWithHero(found) && found->Matches(classFilter, {})) activables.push_back(found);
    }
    return activables;
}

void UseTestOrder::UseActivables() {
    // The list is complete before the first switch is used, so what one switch changes cannot
    // affect which others are used. Each needs a scene object made by the builder, as `at(0)`
    // takes the first.
    for (const ObjectPtr& activable : FindActivables()) {
        questSceneBuilder->FindQuestMapObjectGOs(activable).at(0)->Get<RaycastInteraction>().Use();
    }
}

void UseTestOrder::Execute(std::optional<Orders>) {
    UseActivables();
    // The conveyor under him may have started.
    Hero().doInteractions(Board::Hits(mainCharacter->GetPosition()));
    ExecuteNextOrderAfterDelay(kOrderSeconds);
}

// Unlike UseTestOrder, does not run the interactions of the hero's own cell after the switches.
void UseTestOrder2::Execute(std::optional<Orders>) {
    UseActivables();
    ExecuteNextOrderAfterDelay(kOrderSeconds);
}
