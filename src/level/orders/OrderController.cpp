/*
 * Finds the component that takes an order, asks it whether the board allows the order, and then
 * either executes it or refuses it with a sound and an error popup. `Init` must come first, as it
 * collects the components and gives them their commander.
 */
#include "level/orders/OrderController.h"

#include "engine/animation/Animator.h"
#include "level/orders/Commander.h"
#include "shell/audio/Audio.h"

namespace {

// How long the error popup waits after a refused step, so that the bounce is seen first.
constexpr float kBounceSeconds = 1.5f;

}  // namespace

void OrderController::Init() {
    commander = Commander::Find();
    orders = object.GetAll<OrderComponent>();
    for (OrderComponent* order : orders) order->commander = commander;
    characterAnimator = object.Get<Animator>();
}

void OrderController::Execute(std::optional<Orders> parameter, std::optional<Orders> order) {
    for (OrderComponent* component : orders) {
        if (!component->CheckType(order)) continue;
        return component->CanExecute(parameter) ? component->Execute(parameter) : Refuse(order.value());
    }
    commander->ShowPopupErrorCantExecuteOrder(order);
}

void OrderController::Refuse(Orders order) {
    if (order == Orders::FORWARD || order == Orders::BACKWARD || order == Orders::JUMP) {
        // The direction is set before the trigger, so that the bounce starts with the right one.
        characterAnimator->SetBool("backwards", order == Orders::BACKWARD);
        characterAnimator->SetTrigger("bounce");
        StartRoutine(commander->ShowPopupErrorAfterDelay(Commander::RefusalText(order), kBounceSeconds));
    } else {
        commander->ShowPopupErrorCantExecuteOrder(order);
    }
    GeneralAudio::instance()->PlayBounce();
}
