/*
 * Decides whether the hero may walk or leap to the cell ahead, and moves him there. The CanExecute
 * methods judge by the quest map, while Go looks at the scene objects on the target and does not
 * check the rules again. A jump first accepts whatever a walk may do, then adds its own cases.
 */
#include "quest/play/orders/QuestMovementOrders.h"

#include "level/board/RaycastInteraction.h"

using namespace QuestModel;

bool MoveTestOrder::IsBarrier(Vector2Int cell) const {
    // Answers for cells outside the map before any object is looked up there.
    if (!questMap->CheckPosition(cell)) return true;
    const ObjectPtr first = questMap->FindOneAtPosition(cell);
    return first && (first->IsInstanceOf(ElementClass::Obstacle) || first->As<ActivableQuestMapObject>());
}

std::shared_ptr<QuestMapBridge> MoveTestOrder::FindActualBridgeWithCenterAtPosition(Vector2Int cell) const {
    const auto bridge = questMap->FindOneAtPosition<QuestMapBridge>(cell);
    return bridge && bridge->IsActualBridge() && bridge->IsMiddle(cell) ? bridge : nullptr;
}

// Depends on the hero's heading: the same bridge is crosswise when he faces its side and not when
// he faces along it.
bool MoveTestOrder::IsBridgedCrosswise(Vector2Int cell) const {
    const auto bridge = FindActualBridgeWithCenterAtPosition(cell);
    return bridge && !bridge->IsParallel(mainCharacter->GetDirection());
}

// Relies on the terrain levels being ordered from low to high. An object at hill level makes a
// plain cell count as a hill for the landing.
TerrainLevel MoveTestOrder::GetMaxTerrainLevelAt(Vector2Int cell) const {
    TerrainLevel level = GroundAt(cell);
    for (const ObjectPtr& mapObject : questMap->GetObjectsAt(cell))
        level = std::max(level, mapObject->GetTerrainLevel());
    return level;
}

bool MoveTestOrder::CanExecute(std::optional<Orders>) {
    const Vector2Int target = GetTargetPosition();
    // The hero's own cell is tested too, so he can neither walk off the side of a bridge nor onto
    // it.
    if (IsBarrier(target) || IsBridgedCrosswise(mainCharacter->GetPosition()) || IsBridgedCrosswise(target))
        return false;

    const TerrainLevel from = mainCharacter->GetTerrainLevel(), to = GroundAt(target);
    if (from == to || (from == TerrainLevel::Hill && to == TerrainLevel::Plain)) return true;
    // Reached when the levels differ and it is no step down from hill to plain. A character on the
    // target, or a bridge middle level with the hero, still allows the step.
    return questMap->FindOneAtPosition(target, ElementClass::Character) ||
           IsLevelWithHero(FindActualBridgeWithCenterAtPosition(target));
}

void MoveTestOrder::Go(Board::Gait gait) {
    const Vector2Int target = GetTargetPosition();
    Board::Landing landing{.onHill = GetMaxTerrainLevelAt(target) == TerrainLevel::Hill};
    const Board::Hits hits(target);
    for (const auto& hit : hits.objects) {
        if (hit->isPassable()) landing.beaver = hit->object.TryGet<Beaver>();
    }
    StepHero(target, landing, gait);
}

bool JumpTestOrder::CanExecute(std::optional<Orders> parameter) {
    if (MoveTestOrder::CanExecute(parameter)) return true;
    const Vector2Int target = GetTargetPosition();
    if (IsBarrier(target)) return false;

    const TerrainLevel from = mainCharacter->GetTerrainLevel(), to = GroundAt(target);
    // Crosswise bridges no longer forbid the move, but barriers still do. From plain ground to
    // water, for example, it takes a bridge middle or an island on the target.
    return FindActualBridgeWithCenterAtPosition(target) ||
           (IsBridgedCrosswise(mainCharacter->GetPosition()) && to != TerrainLevel::Water) ||
           (from == TerrainLevel::Plain && to == TerrainLevel::Hill) ||
           questMap->FindOneAtPosition(target, ElementClass::Island);
}
