#pragma once

#include "level/orders/OrderComponent.h"

class Animator;

/// Hands each order to the first of its character's order components that takes that kind, or loses the run.
class OrderController : public Component {
public:
    void Init();
    void Execute(std::optional<Orders> parameter, std::optional<Orders> order);

    /// A board object has taken the character over, and the commander waits until it lets go.
    bool isInteracting = false;

private:
    void Refuse(Orders order);

    std::vector<OrderComponent*> orders;
    Ref<Commander> commander;
    Ref<Animator> characterAnimator;
};
