#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "quest/model/Quest.h"

class Vorrin;
class WinConditions;

namespace QuestModel {

/// Turns a quest into scene objects: cell (x, y) lies at the local position (x, y) of its container. What it removes
/// is gone at once.
class QuestSceneBuilder : public Component {
public:
    using Instances = std::vector<Ref<SceneObject>>;

    /// Adds a builder to `root`, with its three containers, and perhaps "Frame".
    static QuestSceneBuilder& AddTo(SceneObject& root, bool withFrame = true);

    /// Builds nothing by itself. The caller keeps the quest alive; the one before is no longer followed.
    void SetQuest(Quest& value, bool followQuestChanges);

    void BuildAll();
    void BuildTerrain();
    void BuildObjects();
    void BuildInventory();
    void UpdateWinConditions();

    SceneObject& BuildTerrainTile(Vector2Int cell);
    void RemoveTerrainTile(Vector2Int cell);
    void RebuildTerrainTile(Vector2Int cell);
    void BuildObject(const ObjectPtr& mapObject);
    void RemoveObject(const ObjectPtr& mapObject);
    void RebuildObject(const ObjectPtr& mapObject);

    /// In build order: one for each cell of a conveyor or a track, else one. Empty for an object that is not built.
    Instances FindQuestMapObjectGOs(const ObjectPtr& mapObject) const;
    Instances FindRequiredQuestMapObjectGOs() const;
    Instances FindFinalDestinationQuestMapObjectGOs() const;
    Ref<Vorrin> FindPlayer() const;

    const QuestEnvironment& GetQuestEnvironment() const { return quest->GetQuestEnvironment(); }
    /// Throws while there is no quest.
    QuestMap& GetQuestMap() const;

    Ref<SceneObject> tilesContainer, objectsContainer, inventoryContainer;
    /// If there is one, it gets the slab that the tiles lie on.
    Ref<SceneObject> frameContainer;
    /// Only where the quest is played.
    Ref<WinConditions> winConditionsComponent;

private:
    void OnDestroy() override { following.reset(); }
    void BuildFrame();
    void BuildSingleTiledObject(const ObjectPtr& mapObject);
    void BuildMultiTiledObject(const ObjectPtr& mapObject);
    SceneObject& BuildInventoryObject(const ObjectPtr& item);
    /// `mapObject` is the element itself, or null for terrain.
    SceneObject& InstantiatePrefab(SceneObject& parent, Vector2Int cell, const QuestMapElement& element,
                                   const ObjectPtr& mapObject);
    Instances InstancesOf(const ObjectList& mapObjects) const;

    Ref<Quest> quest;
    std::optional<Tracked> following;
    std::map<ObjectPtr, Instances> questMapObjectsGOs;
};

}  // namespace QuestModel
