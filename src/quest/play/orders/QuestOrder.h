#pragma once

#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestAware.h"
#include "quest/play/scene/QuestSceneBuilder.h"

/// What an order of a quest's hero knows. It decides on the model, which the tiles keep true, and acts on the scene.
class QuestOrder : public IQuestMapObjectAware {
public:
    void BindQuestMapObject(QuestModel::QuestSceneBuilder& builder, QuestModel::Quest& boundQuest,
                            const QuestModel::ObjectPtr& hero, Vector2Int) override {
        questSceneBuilder = builder;
        quest = boundQuest;
        questMap = boundQuest.GetQuestMap();
        mainCharacter = std::dynamic_pointer_cast<QuestModel::QuestMapCharacter>(hero);
    }

protected:
    QuestModel::TerrainLevel GroundAt(Vector2Int cell) const { return questMap->GetTerrainTileAt(cell).GetLevel(); }
    bool IsLevelWithHero(const QuestModel::ObjectPtr& mapObject) const {
        return mapObject && mapObject->GetTerrainLevel() == mainCharacter->GetTerrainLevel();
    }

    Ref<QuestModel::QuestSceneBuilder> questSceneBuilder;
    Ref<QuestModel::Quest> quest;
    Ref<QuestModel::QuestMap> questMap;
    std::shared_ptr<QuestModel::QuestMapCharacter> mainCharacter;
};
