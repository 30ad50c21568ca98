/*
 * Declares the turn order, which the board never refuses, and its variant for beavers.
 */
#pragma once

#include "level/orders/OrderComponent.h"

class Character;

class Turn : public OrderComponent {
public:
    bool CheckType(std::optional<Orders> offered) override;
    bool CanExecute(std::optional<Orders>) override { return true; }
    void Execute(std::optional<Orders>) override;

protected:
    void TurnCharacter(Character& character) const;

private:
    // Overwritten by each `CheckType`, even one that does not match, so it holds only until the
    // next check.
    std::optional<Orders> order;
};

/// A beaver turns its rider with it.
class TurnBeaver : public Turn {
public:
    void Execute(std::optional<Orders> parameter) override;
};
