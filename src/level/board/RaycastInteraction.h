#pragma once

#include <optional>

#include "base/Direction.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "language/Orders.h"

class Vorrin;

/// The properties of a board object, and what happens when the hero arrives on it, picks it, uses it or puts it down.
class RaycastInteraction : public Component {
public:
    using PositionalEvent = Event<Vector2Int, std::optional<Utils::Direction>>;

    bool isPassable() const { return isJumpable() && !isHill && !isTrampoline; }
    bool isJumpable() const { return !isObstacle && !isWater; }
    bool isPassableByBeaver() const { return isWater; }

    /// The hero has arrived on this object's tile.
    void interact(Vorrin& character);
    void SetCheckedOrPicked(bool newState);
    void Pick();
    void Use();
    void Leave(Vorrin& character, std::optional<Orders> parameter);

    bool isObstacle = false;
    bool isWater = false;
    bool isHill = false;
    bool isCheckpoint = false;
    bool isPickable = false;
    bool isLeavable = false;
    /// Its length in tiles: 1 or 3.
    int objectSize = 1;
    bool isActionable = false;
    bool isEnvelopeA = false;
    bool isEnvelopeB = false;
    bool isConveyor = false;
    bool isTrampoline = false;
    bool isTeleport = false;
    bool isExit = false;
    /// Visited, picked, switched on or planted.
    bool isCheckedOrPicked = false;

    Sprite ActivatedTexture;
    Sprite ActivatedLighthouseTopTexture;
    Sprite DeactivatedTexture;
    Sprite DeactivatedLighthouseTopTexture;

    Event<> onChecked;
    Event<> onPicked;
    PositionalEvent onLeaved;
    Event<> onActivated;
    Event<> onDeactivated;
    Event<> onStateChanged;

private:
    void DisableObject();
    void EnableObject();

    void MarkVisited();
    void TakeOver(Vorrin& character);
    void Switch();
    void ShowLighthouse();
    void Plant();
    void CountInPanel();
};
