#pragma once

#include "quest/model/Quest.h"

namespace QuestModel {
class QuestSceneBuilder;
}

/// A component of a map object's instance that wants to know its model. The builder binds it once.
class IQuestMapObjectAware {
public:
    virtual ~IQuestMapObjectAware() = default;
    virtual void BindQuestMapObject(QuestModel::QuestSceneBuilder& questSceneBuilder, QuestModel::Quest& quest,
                                    const QuestModel::ObjectPtr& questMapObject, Vector2Int tilePosition) = 0;
};

/// The same for terrain and objects alike. The element is good only during the call.
class IQuestMapElementAware {
public:
    virtual ~IQuestMapElementAware() = default;
    virtual void BindQuestMapElement(QuestModel::QuestMap& questMap, const QuestModel::QuestMapElement& questMapElement,
                                     Vector2Int tilePosition) = 0;
};
