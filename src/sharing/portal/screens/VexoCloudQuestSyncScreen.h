#pragma once

#include "sharing/portal/screens/VexoCloudAbstractScreen.h"

class ProgressBar;

/// Synchronises the library one quest at a time, with a progress bar and a button to stop.
class VexoCloudQuestSyncScreen : public VexoCloudAbstractScreen {
public:
    enum class QuestSyncResult { None, Completed, Failed, Aborted };

    /// Starts a run, if one is due.
    void Show();
    void Hide();
    bool IsSyncing() const { return isSyncing; }
    /// `None` during a run, and when none was due.
    QuestSyncResult GetLastSyncResult() const { return lastSyncResult; }

    Ref<MessageBox> syncMessageBox;
    Ref<ProgressBar> progressBar;
    Event<> onSyncCompleted, onSyncAborted, onSyncFailed;

private:
    Routine SyncCoroutine();
    Routine Fail();
    Routine Abort();
    void Finish(QuestSyncResult result, const Event<>& event);

    QuestSyncResult lastSyncResult = QuestSyncResult::None;
};
