#pragma once

#include "engine/scene/SceneObject.h"
#include "level/scenery/Look.h"

/// What an environment's file adds to a kind of template.
struct QuestTemplateSettings {
    Look look;
    /// The name of its picture, or the stem of several.
    std::string picture;
    /// The number of its slot.
    int slot = 0;
};

/// A level's piece or ground, with the behaviours that tie it to the quest's model. Throws for an unknown kind.
Template MakeQuestTemplate(const std::string& kind, QuestTemplateSettings settings);
