#pragma once

#include "engine/ui/Builder.h"
#include "quest/model/Quest.h"

/// Counts up the objects to complete for the lowest rate that asks for anything. Without any, it hides for good.
class QuestRequirementsPanel : public Component {
public:
    void SetQuest(QuestModel::Quest& value);
    void Refresh();

private:
    QuestModel::QuestRequirements::Rate GetCompletionRequiredRate() const;

    Ref<QuestModel::Quest> quest;
};

/// Shows each kind of thing in the backpack with its number, and is hidden while there is none.
class QuestInventoryPanel : public Component {
public:
    void SetQuest(QuestModel::Quest& value);
    void Refresh();

private:
    Ref<QuestModel::Quest> quest;
};

/// "RequirementsPanel", which holds a "QuestRequiredObjectThumbnail" for each kind.
ui::Builder BuildQuestRequirementsPanel(ui::Builder parent);
/// "InventoryPanel", which holds a "QuestInventoryObjectThumbnail" for each kind.
ui::Builder BuildQuestInventoryPanel(ui::Builder parent);
