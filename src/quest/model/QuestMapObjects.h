#pragma once

// All fourteen classes of map object.

#include "quest/model/objects/Fixtures.h"
#include "quest/model/objects/Portables.h"
#include "quest/model/objects/QuestMapCharacter.h"
#include "quest/model/objects/QuestMapConveyor.h"
#include "quest/model/objects/QuestMapTrack.h"
