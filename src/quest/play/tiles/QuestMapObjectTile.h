#pragma once

#include "engine/scene/SceneObject.h"
#include "quest/play/scene/QuestAware.h"

class RaycastInteraction;

/// The two-way link between a map object and one of its instances: it shows the model's state, and turns what play does
/// to the instance into changes of the model.
class AbstractQuestMapObjectTile : public Component, public IQuestMapObjectAware {
public:
    void BindQuestMapObject(QuestModel::QuestSceneBuilder& builder, QuestModel::Quest& boundQuest,
                            const QuestModel::ObjectPtr& mapObject, Vector2Int tilePosition) override;

    /// Its cell's place in the footprint of a conveyor or a track.
    Vector2Int GetTileOffset() const { return tileOffset; }
    Vector2Int GetTilePosition() const { return questMapObject->GetPosition() + tileOffset; }
    const QuestModel::ObjectPtr& GetQuestMapObject() const { return questMapObject; }

protected:
    virtual void OnQuestMapObjectBound() {}

    RaycastInteraction& Properties() const;
    /// Where there is a commander.
    void AfterEachOrder(std::function<void()> listener);
    /// Moves the model to the cell that play has taken the instance to.
    void CopyPositionToModel();

    Ref<QuestModel::QuestSceneBuilder> questSceneBuilder;
    Ref<QuestModel::Quest> quest;
    Ref<QuestModel::QuestMap> questMap;
    QuestModel::ObjectPtr questMapObject;

private:
    Vector2Int tileOffset{};
};

/// The tile of one class of object.
template <class MapObject>
class QuestMapObjectTile : public AbstractQuestMapObjectTile {
protected:
    MapObject& Model() const { return dynamic_cast<MapObject&>(*questMapObject); }

    /// Calls `refresh` now, and whenever the event is raised.
    template <class Tile>
    void Follow(Event<>& event, void (Tile::*refresh)()) {
        event.Add(static_cast<Tile*>(this), refresh);
        (static_cast<Tile*>(this)->*refresh)();
    }
};

/// On every instance: keeps it on its cell, and lifts it on a hill.
class GenericQuestMapObjectTile : public AbstractQuestMapObjectTile {
public:
    static constexpr float kHillLift = 0.15f;

    void RefreshPosition();

private:
    void OnQuestMapObjectBound() override;
};
