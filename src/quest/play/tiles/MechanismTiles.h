#pragma once

#include "quest/model/QuestMapObjects.h"
#include "quest/play/tiles/QuestMapObjectTile.h"

/// What the hero switches on and off.
class QuestMapSwitchTile : public QuestMapObjectTile<QuestModel::SwitchQuestMapObject> {
private:
    void OnQuestMapObjectBound() override;
    virtual void Refresh() = 0;
};

/// A lighthouse.
class QuestMapActivableCheckpointTile : public QuestMapSwitchTile {
private:
    void Refresh() override;
};

/// A lever.
class QuestMapActivatorTile : public QuestMapSwitchTile {
private:
    void Refresh() override;
};

/// One cell of a conveyor.
class QuestMapConveyorTile : public QuestMapObjectTile<QuestModel::QuestMapConveyor> {
private:
    void OnQuestMapObjectBound() override;
    void Refresh();
    void ObserveActivator();
    void RefreshMarker();
};

class QuestMapIslandTile : public QuestMapObjectTile<QuestModel::QuestMapIsland> {
private:
    void OnQuestMapObjectBound() override;
    void DestroyIsland();
};

/// The second of a pair to be built links the two.
class QuestMapTeleportTile : public QuestMapObjectTile<QuestModel::QuestMapTeleport> {
private:
    void OnQuestMapObjectBound() override;
};
