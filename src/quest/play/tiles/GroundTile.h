#pragma once

#include "engine/scene/SceneObject.h"
#include "level/file/LevelDefinition.h"
#include "level/scenery/Look.h"
#include "quest/play/scene/QuestAware.h"

/// The map's terrain as a level would have it, without any pieces.
BoardDefinition BoardOf(const QuestModel::QuestMap& map);

/// Water runs on under a jetty that it touches.
bool ShowsWater(const QuestModel::QuestMap& map, Vector2Int cell);

/// Shows the light or the dark square of the checker. It hides its child "Shore" while it is dry.
class GroundTile : public Component, public IQuestMapElementAware {
public:
    /// `surface` is "ground", "water" or "deep".
    GroundTile(const Look& look, const std::string& surface) : look(look), surface(surface) {}

    void BindQuestMapElement(QuestModel::QuestMap& map, const QuestModel::QuestMapElement&, Vector2Int cell) override;

    /// A way covers it, so the checker is drawn again on top.
    bool isPaved = false;

private:
    void Refresh(const QuestModel::QuestMap& map, Vector2Int cell);

    const Look look;
    const std::string surface;
};
