#pragma once

#include "level/board/Characters.h"
#include "level/orders/OrderComponent.h"

/// An order that takes a character to the next tile. By itself it takes FORWARD and BACKWARD.
class MovementOrder : public OrderComponent {
public:
    bool CheckType(std::optional<Orders> offered) override;

protected:
    /// One tile in the direction of the order.
    Vector2 Heading() const;
    /// What lies that many tiles along it.
    Board::Hits getRaycastHits(float distance = 1) const;

    /// The whole of a step of the hero that has been allowed: he changes his mount, crosses with picture and sound,
    /// meets what is on the tile, and releases the commander.
    void StepHero(Vector2 tile, const Board::Landing& landing, Board::Gait gait);

    std::optional<Orders> order;

private:
    Routine Cross(Vector2 end, Board::Gait gait);
};

class Move : public MovementOrder {
public:
    explicit Move(Board::Gait gait = Board::Gait::Walk) : gait(gait) {}

    bool CanExecute(std::optional<Orders>) override;
    void Execute(std::optional<Orders>) override;

private:
    const Board::Gait gait;
    std::optional<Board::Landing> landing;
};

/// A move forward that also reaches hills and trampolines.
class Jump : public Move {
public:
    Jump() : Move(Board::Gait::Leap) {}

    bool CheckType(std::optional<Orders> offered) override { return offered == Orders::JUMP; }
};

/// A beaver swims, with the hero if he is on it, and pushes a floating trampoline ahead.
class MoveBeaver : public MovementOrder {
public:
    bool CanExecute(std::optional<Orders>) override;
    void Execute(std::optional<Orders>) override;

private:
    bool CanMoveTrampoline() const;
    Routine Swim();

    Ref<SceneObject> trampoline;
};
