#pragma once

#include "quest/model/Quest.h"
#include "quest/model/storage/BitStream.h"

// How each class of terrain, object and requirement is stored. Other devices read these bits: see docs/quest-format.md.

namespace QuestModel {

void WriteTerrainTile(BitWriter& out, const QuestMapTerrainTile& tile);
QuestMapTerrainTile ReadTerrainTile(BitReader& in);

/// An object as it is read: not yet on the map, but with its cell.
struct StoredObject {
    ObjectPtr object;
    Vector2Int position;
};

/// `map` is where a conveyor's lever has to stand.
void WriteObject(BitWriter& out, const QuestMapObject& object, const QuestMap& map);
StoredObject ReadObject(BitReader& in, const QuestMap& map);

void WriteRequirement(BitWriter& out, const QuestRequirement& requirement, const Quest& quest);
RequirementPtr ReadRequirement(BitReader& in, const Quest& quest);

}  // namespace QuestModel
