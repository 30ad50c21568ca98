/*
 * Turns a character by quarter turns and then releases the commander. `CheckType` notes the side,
 * which `TurnCharacter` reads later.
 */
#include "level/orders/TurnOrders.h"

#include "level/board/Characters.h"

namespace {

// Largest offset on each axis at which the hero still counts as riding.
constexpr float kRiderReach = 0.1f;

}  // namespace

bool Turn::CheckType(std::optional<Orders> offered) {
    order = offered;
    return order == Orders::TURN_LEFT || order == Orders::TURN_RIGHT;
}

void Turn::Execute(std::optional<Orders>) {
    TurnCharacter(object.Get<Character>());
    ExecuteNextOrderAfterDelay(kOrderSeconds);
}

void Turn::TurnCharacter(Character& character) const {
    // Quarter turns go clockwise, so three of them make one to the left.
    character.Face(Utils::Turned(character.direction, order == Orders::TURN_RIGHT ? 1 : 3));
}

void TurnBeaver::Execute(std::optional<Orders> parameter) {
    if (const Ref<Vorrin> vorrin = Vorrin::Find()) {
        const Vector2 apart = vorrin->Position() - Vector2(transform.Position());
        if (std::abs(apart.x) < kRiderReach && std::abs(apart.y) < kRiderReach) TurnCharacter(*vorrin);
    }
    // The base turns the beaver and makes the single release for both.
    Turn::Execute(parameter);
}
