/*
 * Moves a character one tile along its heading, the hero by a step or leap and a beaver by
 * swimming. `CheckType` stores the order, on which `Heading` depends; `CanExecute` then looks
 * ahead and keeps what it finds, a landing or a trampoline to push, for `Execute` to use. A
 * routine carries the move over time and releases the next order at its end.
 */
#include "level/orders/MovementOrders.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "level/board/RaycastInteraction.h"
#include "shell/audio/Audio.h"

namespace {

constexpr float kSamePlace = 0.00001f;

}  // namespace

bool MovementOrder::CheckType(std::optional<Orders> offered) {
    order = offered;
    return order == Orders::FORWARD || order == Orders::BACKWARD;
}

// Moving backward leaves the character's own direction as it was; only the step is turned.
Vector2 MovementOrder::Heading() const {
    return Board::Step(Utils::Turned(object.Get<Character>().direction, order == Orders::BACKWARD ? 2 : 0));
}

Board::Hits MovementOrder::getRaycastHits(float distance) const {
    return Board::Hits(Vector2(transform.Position()) + Heading() * distance);
}

void MovementOrder::StepHero(Vector2 tile, const Board::Landing& landing, Board::Gait gait) {
    Vorrin& hero = object.Get<Vorrin>();
    hero.Ride(landing.beaver);
    if (gait == Board::Gait::Leap) {
        hero.GetAnimator().SetTrigger("jump");
    } else {
        hero.GetAnimator().SetBool("isMoving", true);
    }
    GeneralAudio::instance()->PlayMoveGrass();
    StartRoutine(Cross(landing.On(tile), gait));
}

Routine MovementOrder::Cross(Vector2 end, Board::Gait gait) {
    co_yield Board::Travel(transform, end, kOrderSeconds, gait);
    Vorrin& hero = object.Get<Vorrin>();
    hero.GetAnimator().SetBool("isMoving", false);
    // The tile reached has its effect before the next order is released, so that order meets the
    // board as the interactions left it.
    hero.doInteractions(Board::Hits(end));
    ExecuteNextOrder();
}

bool Move::CanExecute(std::optional<Orders>) {
    landing = Board::FindLanding(getRaycastHits(), gait);
    return landing.has_value();
}

void Move::Execute(std::optional<Orders>) {
    StepHero(Board::TileOf(transform.Position()) + Heading(), landing.value(), gait);
}

bool MoveBeaver::CanExecute(std::optional<Orders>) {
    trampoline = nullptr;
    const Board::Hits hits = getRaycastHits();
    if (hits.IsEmpty()) {
        Log::Info("Beaver can NOT move");
        return false;
    }
    // The first object that a beaver cannot pass decides: it must be a trampoline with room beyond
    // it, or the move is refused.
    for (const auto& hit : hits.objects) {
        if (hit->isPassableByBeaver()) continue;
        if (hit->isTrampoline && CanMoveTrampoline()) trampoline = hit->object;
        return bool(trampoline);
    }
    return true;
}

bool MoveBeaver::CanMoveTrampoline() const {
    const Board::Hits beyond = getRaycastHits(2);
    return !beyond.IsEmpty() &&
           std::ranges::all_of(beyond.objects, [](auto& hit) { return hit->isPassableByBeaver(); });
}

void MoveBeaver::Execute(std::optional<Orders>) {
    StartRoutine(Swim());
}

Routine MoveBeaver::Swim() {
    const Vector2 start = transform.Position();
    const Vector2 step = Heading();
    // Worked out before anything moves. From (2, 3) with step (1, 0) the beaver ends at (3, 3),
    // and a trampoline pushed from there at (4, 3).
    const Vector2 end = Board::TileOf(start) + step;

    // The passengers set out first, and so are in their places by the time the beaver arrives.
    const Ref<Vorrin> vorrin = Vorrin::Find();
    if (vorrin && glm::distance(vorrin->Position(), start) < kSamePlace) {
        StartRoutine(Board::Travel(vorrin->transform, end, kOrderSeconds));
    }
    if (trampoline) StartRoutine(Board::Travel(trampoline->transform, end + step, kOrderSeconds));
    co_yield Board::Travel(transform, end, kOrderSeconds);
    ExecuteNextOrder();
}
