#pragma once

#include "engine/draw/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "quest/model/map/QuestMap.h"

/// What the editor draws over the board: the selection frame, the mark on a start cell, and the badges of link mode.
class BoardMarkers : public Component {
public:
    BoardMarkers(const QuestModel::QuestMap& map, Color selectionColor);

    /// The middle of those cells as they are drawn: a hill lifts what stands on it.
    Vector2 CentreOf(const QuestModel::RectInt& area) const;

    /// Red where what it frames does not fit.
    void ShowFrame(const QuestModel::RectInt& area, bool fits = true);
    void ShowStart(Vector2Int cell);
    /// Says of everything that a lever can drive whether this one does.
    void ShowLinks(const QuestModel::QuestMapObject& lever);
    void HideSelection();

private:
    void AddBadge(std::string name, Vector2 position, Sprite glyph, Color color);

    const QuestModel::QuestMap& map;
    Color selectionColor;
    BoxRenderer& frame;
    SceneObject& badges;
};
