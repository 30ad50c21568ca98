#pragma once

#include "level/orders/MovementOrders.h"
#include "quest/play/orders/QuestOrder.h"

/// A step on level ground, down a hill, along a bridge or onto a beaver.
class MoveTestOrder : public MovementOrder, public QuestOrder {
public:
    bool CanExecute(std::optional<Orders>) override;
    void Execute(std::optional<Orders>) override { Go(Board::Gait::Walk); }

protected:
    Vector2Int GetTargetPosition() const { return mainCharacter->GetPosition() + Vector2Int(Heading()); }
    /// Outside the map, or taken by an obstacle, a lighthouse or a lever.
    bool IsBarrier(Vector2Int cell) const;
    std::shared_ptr<QuestModel::QuestMapBridge> FindActualBridgeWithCenterAtPosition(Vector2Int cell) const;
    bool IsBridgedCrosswise(Vector2Int cell) const;
    void Go(Board::Gait gait);

private:
    QuestModel::TerrainLevel GetMaxTerrainLevelAt(Vector2Int cell) const;
};

/// Also up a hill, onto an island, and onto or off the side of a bridge.
class JumpTestOrder : public MoveTestOrder {
public:
    bool CheckType(std::optional<Orders> offered) override { return offered == Orders::JUMP; }
    bool CanExecute(std::optional<Orders> parameter) override;
    void Execute(std::optional<Orders>) override { Go(Board::Gait::Leap); }
};
