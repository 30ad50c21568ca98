/*
 * Runs the mechanisms of the board, mostly as routines that last several frames. A ride has two
 * steps: `Aim` stores the hero, tile and landing, and `Carry` then takes him there. Whoever starts
 * a ride or a teleport sets `isInteracting` first, and the routine clears it at its end.
 */
#include "level/board/Mechanisms.h"

#include <cmath>

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Renderers.h"
#include "level/orders/Commander.h"
#include "level/orders/OrderController.h"

namespace {

constexpr float kConveyorSeconds = 2;
constexpr float kBounceSeconds = 1;
constexpr float kTeleportFadeSeconds = 0.15f;

void LetGo(Vorrin& hero) {
    hero.object.Get<OrderController>().isInteracting = false;
}

}  // namespace

bool Carrier::Aim(Vorrin& hero, Utils::Direction way, Board::Gait manner) {
    character = hero;
    gait = manner;
    tile = Board::TileOf(hero.Position()) + Board::Step(way);
    const Board::Hits hits(tile);
    landing = Board::FindLanding(hits, gait);
    return landing.has_value();
}

Routine Carrier::Carry(float seconds) {
    // `value()` throws without a landing, so this may only follow an `Aim` that returned true.
    character->Ride(landing.value().beaver);
    co_yield Board::Travel(character->transform, landing->On(tile), seconds, gait);
    const Ref<Commander> commander = Commander::Find();
    while (commander && commander->isPaused) co_yield NextFrame();
    // He is let go before he meets the new tile, since a second conveyor there may set the flag
    // again. Clearing it afterwards would free him in the middle of that ride.
    LetGo(*character);
    character->doInteractions(Board::Hits(character->Position()));
}

Routine Conveyor::Convey() {
    co_yield Carry(kConveyorSeconds);
    character->onMovedByBoard.Raise();
}

void Conveyor::SwitchState() {
    isEnabled = !isEnabled;
    UpdateState();
}

void Conveyor::UpdateState() {
    transform.rotation = float(Utils::AngleOf(direction));
    object.Get<Animator>().SetBool("IsOn", isEnabled);
}

Routine Trampoline::Bounce() {
    character->GetAnimator().SetTrigger("jump");
    if (auto* animator = object.TryGet<Animator>()) animator->SetTrigger("jump");
    // The fade is started on its own and not awaited, so it runs alongside the jump for the same
    // time.
    StartRoutine(Tween(kBounceSeconds, [this](float t) { object.FindInChildren<SpriteRenderer>()->color.a = 1 - t; }));
    co_yield Carry(kBounceSeconds);
    object.SetActive(false);
    onDeactivate.Raise();
}

void Teleport::TeleportCharacter(Vorrin& character) {
    if (teleportDestination) {
        StartRoutine(Send(character));
    } else {
        // Without a destination no routine would ever clear the flag, so it is cleared here.
        Log::Warning("Teleport destination reference is null!");
        LetGo(character);
    }
}

Routine Teleport::Send(Ref<Vorrin> character) {
    co_yield Tween(kTeleportFadeSeconds, [&character](float t) { character->SetOpacity(1 - t); });
    character->transform.SetLocalPosition(teleportDestination->transform.localPosition);
    character->onMovedByBoard.Raise();
    co_yield Tween(kTeleportFadeSeconds, [&character](float t) { character->SetOpacity(t); });
    LetGo(*character);
}

void Observable::SwitchLever() {
    for (const Ref<Observer>& observer : observers) {
        if (observer) observer->MakeAction();
    }
}

void Rotate::OnFrame() {
    // The remainder keeps the angle below a full turn: 359.9 plus 0.25 gives 0.15.
    transform.rotation = std::fmod(transform.rotation + rotationSpeed * Time::Delta(), 360.0f);
}
