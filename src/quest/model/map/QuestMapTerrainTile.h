#pragma once

#include "quest/model/map/QuestMapElement.h"

namespace QuestModel {

enum class TerrainLevel { Water = -1, Plain = 0, Hill = 1 };

/// The ground of a cell, passed by value. Its class decides the rules, its slot only the look.
class QuestMapTerrainTile : public QuestMapElement {
public:
    /// For tiles named by data; `slot` must be one of the terrain class's own.
    QuestMapTerrainTile(ElementClass terrainClass, SlotValue slot) : QuestMapElement(terrainClass, slot) {}

    TerrainLevel GetLevel() const {
        if (GetClass() == ElementClass::TerrainWater) return TerrainLevel::Water;
        return GetClass() == ElementClass::TerrainHill ? TerrainLevel::Hill : TerrainLevel::Plain;
    }

    bool operator==(const QuestMapTerrainTile& other) const { return IsInstanceOf(other.GetClass(), other.GetSlot()); }
};

/// Makes the tiles of one class. It adds no state, so a tile loses nothing when it is stored as its base.
template <ElementClass Class, class SlotEnum>
class QuestMapTerrain : public QuestMapTerrainTile {
public:
    static constexpr ElementClass kClass = Class;
    using Slot = SlotEnum;

    explicit QuestMapTerrain(Slot slot = Slot::Primary) : QuestMapTerrainTile(kClass, slot) {}
};

using QuestMapTerrainPlain = QuestMapTerrain<ElementClass::TerrainPlain, PlainSlot>;
using QuestMapTerrainHill = QuestMapTerrain<ElementClass::TerrainHill, HillSlot>;
using QuestMapTerrainWater = QuestMapTerrain<ElementClass::TerrainWater, WaterSlot>;

}  // namespace QuestModel
