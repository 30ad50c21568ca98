#pragma once

#include "quest/model/Quest.h"

namespace QuestModel {

/// Keeps a quest's one-star list in step with its map while the teacher edits, for as long as the builder lives.
class QuestRequirementsBuilder : public Tracked {
public:
    /// Follows this quest from now on, and no longer the one before.
    void SetQuest(Quest& value);

    /// It hears of the map's objects by itself; whoever packs or unpacks the backpack tells it afterwards.
    void OnObjectAdded(const ObjectPtr& object);
    void OnObjectRemoved(const ObjectPtr& object);

private:
    void OnObjectStateChanged(const ObjectPtr& object);

    Ref<Quest> quest;
};

}  // namespace QuestModel
