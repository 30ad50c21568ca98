/*
 * Builds a new quest from the chosen size and environment, and shows either the menu's objects or
 * the editor's.
 */
#include "editor/VEXOManager.h"

#include "quest/model/objects/QuestMapCharacter.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"

using namespace QuestModel;

QuestPtr VEXOManager::MakeNewQuest() const {
    constexpr Vector2Int kDefaultSize{12, 8};
    const Vector2Int size = CurrentGridSize == Vector2Int(0) ? kDefaultSize : CurrentGridSize;
    // Without a choice there has to be at least one environment, as `front` needs a list that is
    // not empty.
    const QuestEnvironment& environment = CurrentQuestSceneEnvironment
                                              ? *CurrentQuestSceneEnvironment
                                              : QuestEnvironmentRepository::GetInstance()->GetAll().front();
    // The quest takes rows before columns, so 12 by 8 is passed as 8, 12.
    auto quest = std::make_shared<Quest>(size.y, size.x, environment.GetId());
    // The halves are whole numbers: 12 by 8 puts the hero at (6, 4), and 5 columns would give
    // column 2.
    quest->GetQuestMap().Add<QuestMapCharacter>(size / 2, CharacterSlot::Main, Utils::Direction::East);
    return quest;
}

void VEXOManager::ShowMenu(bool isShown) {
    for (const Ref<SceneObject>& item : MenuItems) item->SetActive(isShown);
    for (const Ref<SceneObject>& item : EditorItems) item->SetActive(!isShown);
}
