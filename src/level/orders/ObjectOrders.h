#pragma once

#include "level/board/Characters.h"
#include "level/orders/OrderComponent.h"

/// An order by which the hero acts on board objects.
class ObjectOrder : public OrderComponent {
protected:
    Vorrin& Hero() const { return object.Get<Vorrin>(); }
    /// Ends a pick or a put-down: the hero makes his gesture, and then the commander is released.
    void Gesture();
};

/// Picks up everything that lies on the hero's tile, except a log that bridges water there.
class Pick : public ObjectOrder {
public:
    bool CheckType(std::optional<Orders> order) override { return order == Orders::PICK; }
    bool CanExecute(std::optional<Orders>) override;
    void Execute(std::optional<Orders>) override;

private:
    std::vector<Ref<RaycastInteraction>> pickableObjects;
};

/// Puts down the last log or seedling that was picked.
class Leave : public ObjectOrder {
public:
    bool CheckType(std::optional<Orders> order) override { return order == Orders::LEAVE; }
    bool CanExecute(std::optional<Orders> parameter) override;
    void Execute(std::optional<Orders> parameter) override;

private:
    bool CanLayLog(std::optional<Orders> parameter) const;
    void LogRefusal(int colliderCount) const;

    Ref<RaycastInteraction> leavable;
};

/// Uses what is in front of the hero and to either side.
class Use : public ObjectOrder {
public:
    bool CheckType(std::optional<Orders> order) override { return order == Orders::USE; }
    bool CanExecute(std::optional<Orders>) override;
    void Execute(std::optional<Orders>) override;

private:
    std::vector<Ref<RaycastInteraction>> activableObjects;
};

/// Lowers or lifts the pen.
class Draw : public OrderComponent {
public:
    bool CheckType(std::optional<Orders> order) override { return order == Orders::DRAW; }
    bool CanExecute(std::optional<Orders>) override { return true; }
    void Execute(std::optional<Orders>) override;

    bool isDrawing = false;
};
