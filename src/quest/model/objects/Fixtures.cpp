/*
 * Changes the state of checkpoints and switches, raising onStateChanged last so that listeners
 * read the new value.
 */
#include "quest/model/objects/Fixtures.h"

#include "quest/model/QuestException.h"

namespace QuestModel {

void QuestMapCheckpoint::MarkAsChecked() {
    // The initial flag is left alone, so a visit in play does not stop the checkpoint being
    // required.
    isChecked = true;
    Raise(onStateChanged);
}

void QuestMapCheckpoint::SetIsInitiallyCompleted(bool value) {
    if (!CanSetInitiallyCompletedState()) {
        throw QuestException("Cannot change initially completed state of this object");
    }
    isInitiallyCompleted = isChecked = value;
    Raise(onStateChanged);
}

void SwitchQuestMapObject::SetIsActivated(bool value) {
    isActivated = value;
    Raise(onStateChanged);
}

}  // namespace QuestModel
