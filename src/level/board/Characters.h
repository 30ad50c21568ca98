#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "level/board/Board.h"

class Animator;

/// Someone on the board who takes orders. Its object has an animator, and the children "Body" and "Pointer".
class Character : public Component {
public:
    /// It has arrived on a tile with these objects.
    virtual void doInteractions(const Board::Hits& hits) = 0;

    /// Turns it and shows it.
    void Face(Utils::Direction facing);
    void UpdateSprite();
    void SetOpacity(float alpha);

    Vector2 Position() const { return transform.Position(); }
    Animator& GetAnimator() const;

    Utils::Direction direction = Utils::Direction::South;
    Sprite FrontTexture, RightTexture, BackTexture, LeftTexture;
    /// A conveyor or a teleport has put it on another tile.
    Event<> onMovedByBoard;

protected:
    void OnFirstFrame() override;
};

/// Tagged "Beaver", and named "Beaver1", "Beaver2" or "Beaver3".
class Beaver : public Character {
public:
    void doInteractions(const Board::Hits&) override {}

private:
    void OnFirstFrame() override;
};

/// The hero, tagged "Vorrin".
class Vorrin : public Character {
public:
    static Ref<Vorrin> Find();

    void doInteractions(const Board::Hits& hits) override;
    /// Gets off the beaver that he is on, and onto `mount` if there is one.
    void Ride(Ref<Beaver> mount);
    bool IsDrawing() const;

    /// These two keep the inventory, and leave the rest to the object.
    void PickUp(RaycastInteraction& item);
    void PutDown(RaycastInteraction& item, std::optional<Orders> parameter);

    /// In the order picked.
    std::vector<Ref<SceneObject>> inventory;
    /// The one that he stands on, if any.
    Ref<Beaver> beaver;

private:
    void OnFirstFrame() override;
    void CheckIfStartingOnBeaver();
};
