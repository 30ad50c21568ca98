#pragma once

#include "level/orders/OrderComponent.h"

/// Answers the program's questions about a tile beside or under the hero. That takes no time.
class Check : public OrderComponent {
public:
    bool CheckType(std::optional<Orders> offered) override;
    bool CanExecute(std::optional<Orders>) override { return true; }
    void Execute(std::optional<Orders> parameter) override;

private:
    std::optional<Orders> order;
};
