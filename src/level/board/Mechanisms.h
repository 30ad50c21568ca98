#pragma once

#include <optional>
#include <vector>

#include "level/board/Characters.h"

/// A mechanism that takes the hero one tile further. It holds him at the end of the way while the run is paused.
class Carrier : public Component {
protected:
    /// Whether he can land in that direction. If so, `Carry` takes him there.
    bool Aim(Vorrin& hero, Utils::Direction way, Board::Gait manner);
    /// At its end the hero is free, and has met what is on his new tile.
    Routine Carry(float seconds);

    Ref<Vorrin> character;

private:
    Vector2 tile;
    Board::Gait gait = Board::Gait::Walk;
    std::optional<Board::Landing> landing;
};

class Conveyor : public Carrier {
public:
    bool CanMoveCharacter(Vorrin& hero) { return Aim(hero, direction, Board::Gait::Walk); }
    void MoveCharacter() { StartRoutine(Convey()); }

    void SwitchState();
    /// Shows `direction` and `isEnabled`.
    void UpdateState();

    Utils::Direction direction = Utils::Direction::East;
    bool isEnabled = true;

private:
    Routine Convey();
};

/// Bounces the hero on in his facing, once.
class Trampoline : public Carrier {
public:
    bool CanJumpCharacter(Vorrin& hero) { return Aim(hero, hero.direction, Board::Gait::Leap); }
    void JumpCharacter() { StartRoutine(Bounce()); }

    /// It has been used up.
    Event<> onDeactivate;

private:
    Routine Bounce();
};

/// The hero meets nothing at the destination, or a pair of teleports would send him back and forth.
class Teleport : public Component {
public:
    void TeleportCharacter(Vorrin& character);

    Ref<SceneObject> teleportDestination;

private:
    Routine Send(Ref<Vorrin> character);
};

/// Something that a lever switches.
class Observer : public Component {
public:
    virtual void MakeAction() = 0;
};

/// Switches the conveyor on its object.
class DumpObserver : public Observer {
public:
    void MakeAction() override { object.Get<Conveyor>().SwitchState(); }
};

/// A lever's link to what it switches.
class Observable : public Component {
public:
    void SwitchLever();

    std::vector<Ref<Observer>> observers;
};

/// Spins a decoration.
class Rotate : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 15;

private:
    void OnFrame() override;
};
