#include "quest/model/objects/QuestMapCharacter.h"

#include <algorithm>

#include "quest/model/map/QuestMap.h"
#include "quest/model/map/Utilities.h"

namespace QuestModel {

void QuestMapCharacter::SetDirection(Utils::Direction value) {
    direction = value;
    Raise(onRotationChanged);
}

void QuestMapCharacter::RotateRight() {
    SetDirection(Utilities::RotateRight(direction));
}

void QuestMapCharacter::RotateLeft() {
    SetDirection(Utilities::RotateLeft(direction));
}

void QuestMapCharacter::Rotate180() {
    SetDirection(Utilities::Rotate180(direction));
}

TerrainLevel QuestMapCharacter::GetTerrainLevel() const {
    if (IsSideCharacter()) return TerrainLevel::Plain;
    TerrainLevel level = QuestMapObject::GetTerrainLevel();
    for (const ObjectPtr& other : RequireMap().GetObjectsAt(position)) {
        // Any hero, not just this one: two forced onto one cell would ask each other for ever.
        if (!other->IsInstanceOf(kClass, Slot::Main)) level = std::max(level, other->GetTerrainLevel());
    }
    return level;
}

}  // namespace QuestModel
