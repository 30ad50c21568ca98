#pragma once

#include "engine/scene/Scene.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/model/requirements/QuestRequirementsBuilder.h"

class QuestRequirementsPanel;
namespace QuestModel {
class QuestSceneBuilder;
}

/// For developers: changes a fixed quest at the press of a button, to show how the builder follows.
class QuestSceneBuilderDemo : public Component {
public:
    void SwitchEnvironment();
    void CreateLake();
    void DeleteLake();
    void AddXCheckpoint();
    void DeleteXCheckpoint();
    void MoveHorizontal(int offset) { Move({offset, 0}); }
    void MoveVertical(int offset) { Move({0, offset}); }
    void RotateRight();
    void RotateLeft();
    void RotateConveyor();

    Ref<QuestModel::QuestSceneBuilder> questSceneBuilder;
    Ref<QuestRequirementsPanel> questRequirementsPanel;
    QuestModel::QuestPtr quest;
    /// Raised whenever the whole scene has been built.
    Event<> onBuilt;

private:
    void OnCreate() override;
    void CreateQuest();
    void BuildQuest();
    void Move(Vector2Int offset);

    QuestModel::QuestRequirementsBuilder questRequirementsBuilder;
    std::shared_ptr<QuestModel::QuestMapCharacter> moveableObject;
    std::shared_ptr<QuestModel::QuestMapConveyor> testConveyor;
};

void BuildQuestBuilderDemo(Scene& scene);
