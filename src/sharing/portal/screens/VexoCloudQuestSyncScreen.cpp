#include "sharing/portal/screens/VexoCloudQuestSyncScreen.h"

#include "sharing/portal/cloud/QuestSync.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Vexo.h"

namespace {

/// Real seconds between two requests, in which the bar is drawn and the abort button is heard.
constexpr float kBreather = 0.1f;

}  // namespace

void VexoCloudQuestSyncScreen::Show() {
    lastSyncResult = QuestSyncResult::None;
    if (!GetVexoCloudService().IsRepositorySyncRequired()) return Hide();
    isSyncing = true;
    syncMessageBox->Hide();
    object.SetActive(true);
    StartRoutine(SyncCoroutine());
}

void VexoCloudQuestSyncScreen::Hide() {
    isSyncing = false;
    object.SetActive(false);
}

Routine VexoCloudQuestSyncScreen::SyncCoroutine() {
    if (!GetVexoCloudService().HasInternetAccess()) {
        co_yield ReportSyncWithoutNetwork();
        co_return Finish(QuestSyncResult::Failed, onSyncFailed);
    }
    progressBar->Hide();
    syncMessageBox->Show();
    // The box should be up, at its full size, before the first request freezes the picture.
    co_yield RealSeconds(0.3f);

    const std::unique_ptr<QuestSync> sync = PlanSync();
    if (!sync) {
        co_yield Fail();
        co_return;
    }
    progressBar->value = 0;
    progressBar->maximum = sync->Count();
    progressBar->Show();
    co_yield RealSeconds(kBreather);

    for (int step = 0; step < sync->Count(); ++step) {
        // A press is heard only after the request during which it came; it must not let another quest through.
        if (syncMessageBox->GetResult()) {
            co_yield Abort();
            co_return;
        }
        if (!Attempt([&] { sync->Perform(step); })) {
            co_yield Fail();
            co_return;
        }
        ++progressBar->value;
        co_yield RealSeconds(kBreather);
    }
    // A press during the last request counts too: whoever was logging out stays logged in.
    if (syncMessageBox->GetResult()) {
        co_yield Abort();
        co_return;
    }
    co_yield RealSeconds(0.5f);
    GetVexoCloudService().MarkAsSynced();
    syncMessageBox->Hide();
    Finish(QuestSyncResult::Completed, onSyncCompleted);
}

Routine VexoCloudQuestSyncScreen::Fail() {
    syncMessageBox->Hide();
    co_yield ReportSyncError();
    Finish(QuestSyncResult::Failed, onSyncFailed);
}

Routine VexoCloudQuestSyncScreen::Abort() {
    using namespace ScriptTerms::Vexo_MainMenuScene_SyncScreen_MsgBox;
    co_yield WaitMessageBox(SyncAbortedTitle, SyncAbortedDesc, MessageBox::MessageBoxButtons::OK, 0.1f);
    Finish(QuestSyncResult::Aborted, onSyncAborted);
}

void VexoCloudQuestSyncScreen::Finish(QuestSyncResult result, const Event<>& event) {
    lastSyncResult = result;
    Hide();
    event.Raise();
}
