#pragma once

#include "engine/scene/SceneObject.h"
#include "quest/model/Quest.h"
#include "shell/framework/Singleton.h"

/// Holds the size and the environment that a new quest is to have, and switches between the editor and its menu.
class VEXOManager : public Corvel::Singleton<VEXOManager> {
public:
    /// An empty plain with the hero in its middle. Without a choice it is 12 by 8, in the first environment.
    QuestModel::QuestPtr MakeNewQuest() const;

    void ComeBackToEditor() { ShowMenu(false); }
    void ComeBackToMenu() { ShowMenu(true); }

    /// Columns by rows; (0, 0) while none is chosen.
    Vector2Int CurrentGridSize{0, 0};
    const QuestModel::QuestEnvironment* CurrentQuestSceneEnvironment = nullptr;
    std::vector<Ref<SceneObject>> MenuItems;
    std::vector<Ref<SceneObject>> EditorItems;

private:
    void ShowMenu(bool isShown);
};
