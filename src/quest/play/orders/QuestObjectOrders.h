#pragma once

#include "level/orders/ObjectOrders.h"
#include "quest/play/orders/QuestOrder.h"

/// Picks up what lies on the hero's cell, except a bridge on whose span he stands.
class PickTestOrder : public ObjectOrder, public QuestOrder {
public:
    bool CheckType(std::optional<Orders> order) override { return order == Orders::PICK; }
    bool CanExecute(std::optional<Orders>) override;
    void Execute(std::optional<Orders>) override;
};

/// Puts a pickable on a drop zone, or else lays a bridge.
class LeaveTestOrder : public ObjectOrder, public QuestOrder {
public:
    bool CheckType(std::optional<Orders> order) override { return order == Orders::LEAVE; }
    bool CanExecute(std::optional<Orders> direction) override;
    void Execute(std::optional<Orders> direction) override;

private:
    Vector2Int GetTargetPosition(std::optional<Orders> direction) const;
    /// Leaves the bridge in the last turn tried.
    bool CanLay(QuestModel::QuestMapBridge& bridge, Vector2Int target) const;
};

/// Switches the levers and lighthouses in front of the hero and to either side, on his own level.
class UseTestOrder : public ObjectOrder, public QuestOrder {
public:
    bool CheckType(std::optional<Orders> order) override { return order == Orders::USE; }
    bool CanExecute(std::optional<Orders>) override { return !FindActivables().empty(); }
    void Execute(std::optional<Orders>) override;

protected:
    void UseActivables();

    QuestModel::ClassFilter classFilter;

private:
    QuestModel::ObjectList FindActivables() const;
};

/// Only lighthouses. It answers on a hero that has no `UseTestOrder` before it.
class UseTestOrder2 : public UseTestOrder {
public:
    UseTestOrder2() { classFilter = QuestModel::ElementClass::ActivableCheckpoint; }

    void Execute(std::optional<Orders>) override;
};
