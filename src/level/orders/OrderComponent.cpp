/*
 * Passes the releases and error popups of the order components on to their commander, which
 * `OrderController::Init` must have set; the delayed variants run as routines of the component
 * itself.
 */
#include "level/orders/OrderComponent.h"

#include "level/orders/Commander.h"

void OrderComponent::ExecuteNextOrder() {
    commander->ExecuteOrder();
}

void OrderComponent::ExecuteNextOrderAfterDelay(float delay) {
    StartRoutine(commander->ExecuteOrderAfterDelay(delay));
}

void OrderComponent::ShowPopupError(const std::string& text) {
    commander->ShowPopupError(text);
}

void OrderComponent::ShowPopupErrorAfterDelay(const std::string& text, float delay) {
    StartRoutine(commander->ShowPopupErrorAfterDelay(text, delay));
}
