#pragma once

#include "engine/draw/Sprite.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/tiles/QuestMapObjectTile.h"

/// The hero or a beaver.
class QuestMapCharacterTile : public QuestMapObjectTile<QuestModel::QuestMapCharacter> {
public:
    /// Copies the instance's cell and facing into the model.
    void SyncQuestModel();

private:
    void OnQuestMapObjectBound() override;
    void OnFirstFrame() override { RefreshSinkOrRise(); }
    void Refresh();
    void RefreshSinkOrRise();
};

class QuestMapCheckpointTile : public QuestMapObjectTile<QuestModel::QuestMapCheckpoint> {
private:
    void OnQuestMapObjectBound() override;
    void Refresh();
};

class QuestMapCollectibleTile : public QuestMapObjectTile<QuestModel::QuestMapCollectible> {
private:
    void OnQuestMapObjectBound() override;
};

class QuestMapPickableTile : public QuestMapObjectTile<QuestModel::QuestMapPickable> {
private:
    void OnQuestMapObjectBound() override;
    void Refresh();
};

class QuestMapBridgeTile : public QuestMapObjectTile<QuestModel::QuestMapBridge> {
private:
    void OnQuestMapObjectBound() override;
    void Refresh();
    void Leave(Vector2Int cell, std::optional<Utils::Direction> direction);
};

/// One cell of a running track.
class QuestMapTrackTile : public QuestMapObjectTile<QuestModel::QuestMapTrack> {
public:
    /// The lane, and the distance along it.
    Vector2Int GetTilePositionRelativeToTrack() const;

    /// One for each lane.
    std::vector<Sprite> startingLinePositionSprite;
    /// The last one is never shown.
    std::vector<Sprite> trackSprites;

private:
    void OnQuestMapObjectBound() override;
};
