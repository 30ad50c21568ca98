#pragma once

#include <string>

#include "base/Random.h"
#include "quest/model/Quest.h"

// Valid quests for tests and benchmarks.

namespace QuestModel {

/// 6 x 4 cells in environment 3, with every class of terrain, object and requirement, and a bridge in the backpack.
QuestPtr MakeQuestWithEveryClass();

/// 14 x 10 cells with an object on each, and requirements for all three rates. `variant` changes the slots.
QuestPtr MakeFullQuest(int variant = 0);

/// Of any size from two cells up. It need not be playable.
QuestPtr MakeRandomQuest(Random& random);

/// Everything that the byte form keeps of a quest, as text that can be compared. Levers are listed by slot, as each
/// reading reverses their order.
std::string Describe(const Quest& quest);

}  // namespace QuestModel
