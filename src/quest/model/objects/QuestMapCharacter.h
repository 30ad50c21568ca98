#pragma once

#include "quest/model/map/QuestMapObject.h"
#include "quest/model/objects/Capabilities.h"

namespace QuestModel {

/// The hero (slot `Main`) or one of the three beavers.
class QuestMapCharacter final : public QuestMapObject, public RotateableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Character;
    using Slot = CharacterSlot;

    QuestMapCharacter(Slot slot, Utils::Direction direction) : QuestMapObject(kClass, slot), direction(direction) {}

    bool IsMainCharacter() const { return GetSlot() == Slot::Main; }
    bool IsSideCharacter() const { return !IsMainCharacter(); }

    Utils::Direction GetDirection() const { return direction; }
    void SetDirection(Utils::Direction value);
    void RotateRight() override;
    void RotateLeft() override;
    void Rotate180() override;

    /// A beaver's back is level with the plain; the hero stands on the highest thing in his cell.
    TerrainLevel GetTerrainLevel() const override;

private:
    Utils::Direction direction;
};

}  // namespace QuestModel
