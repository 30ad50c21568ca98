#pragma once

#include "engine/scene/SceneObject.h"
#include "quest/model/Quest.h"

class ImageChoosen;
namespace QuestModel {
class QuestSceneBuilder;
}
namespace ui {
class Button;
}

/// Plays the scene loader's current quest on a copy, so that play never changes what is stored. A quest that cannot be
/// played gets a message, and the way back.
class QuestSceneLoader : public Component {
public:
    using QuestRelatedEvent = Event<QuestModel::Quest&>;

    /// Drops the empty requirements, and moves the rest up to the highest rates.
    static void SortOutRequirements(QuestModel::QuestRequirements& requirements);

    /// Back to the editor, if the quest came from there, or else to the main menu.
    void ExitQuest();
    void RestartMap();
    void ReplayProgram();

    Ref<QuestModel::QuestSceneBuilder> questSceneBuilder;
    /// Hidden until there is a quest to show.
    Ref<SceneObject> levelUI;
    Ref<ImageChoosen> look;
    /// May be absent.
    Ref<ui::Button> showRequirementsButton;
    /// Raised once, with the copy.
    QuestRelatedEvent onQuestLoaded;
    /// The copy; null when there is nothing to play.
    QuestModel::QuestPtr quest;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void InitalizeUI();
    Routine TurnBack();
};
