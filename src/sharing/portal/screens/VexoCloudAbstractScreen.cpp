/*
 * Gives the portal screens their shared tools: a counted lock, message boxes that a routine can
 * wait for, and a synchronisation that turns exceptions into a yes or no. SyncCoroutine checks the
 * network, then SyncAtOnce plans and performs each step without yielding, and a failure ends in a
 * message box. Portal calls go through Attempt, so an exception does not escape into the routine.
 */
#include "sharing/portal/screens/VexoCloudAbstractScreen.h"

#include "base/Log.h"
#include "engine/ui/Builder.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "sharing/portal/cloud/QuestSync.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "shell/ServiceContainer.h"
#include "terms/Vexo.h"

namespace Terms = ScriptTerms::Vexo_MainMenuScene_SyncScreen_MsgBox;
using Buttons = MessageBox::MessageBoxButtons;

VexoCloudService& VexoCloudAbstractScreen::GetVexoCloudService() {
    return ServiceContainer::instance()->GetVexoCloudService();
}

void VexoCloudAbstractScreen::AddOverlays() {
    ui::Builder screen(object);
    guiScreenLock = screen.Group("GuiScreenLock", [](ui::Builder& lock) {
        lock.Hidden().Floating().Add<ui::Scrim>();
        lock.Pill("Notice", [](ui::Builder& notice) {
            notice.FollowsText().Icon("Icon", "icons/cloud");
            notice.Label("Text", ScriptTerms::Vexo_General::PleaseWait).Bold();
        });
    });
    // Added after the lock so that message boxes lie above it and can be answered while the screen
    // is locked.
    messageBoxLayer = screen.Group("MessageBoxLayer").Floating();
}

Routine VexoCloudAbstractScreen::WaitMessageBox(Caption title, Caption message, Buttons buttons, float delay) {
    if (delay > 0) co_yield Seconds(delay);
    const Ref<MessageBox> box = DisplayMessageBox(std::move(title), std::move(message), buttons);
    // The box may be gone by the next frame, so its answer is copied into this screen, and the
    // loop tests the reference before it asks the box.
    box->onResult.Add(*this, [this](MessageBox::MessageBoxButton button) { messageBoxResult = button; });
    while (box && !box->GetResult()) co_yield NextFrame();
}

MessageBox& VexoCloudAbstractScreen::DisplayMessageBox(Caption title, Caption message, Buttons buttons) {
    MessageBox& box = AddMessageBox(*messageBoxLayer);
    // The returned reference is good only until the box hides.
    box.onHide.Add(box, [&box] { box.object.Destroy(); });
    box.Show(std::move(title), std::move(message), buttons);
    return box;
}

void VexoCloudAbstractScreen::LockScreen() {
    ++screenLocks;
    guiScreenLock->SetActive(true);
}

void VexoCloudAbstractScreen::UnlockScreen() {
    // After two locks, one unlock leaves the count at 1 and the overlay up. An unlock too many
    // stays at 0, so the next lock still works.
    screenLocks = std::max(0, screenLocks - 1);
    guiScreenLock->SetActive(IsLocked());
}

Routine VexoCloudAbstractScreen::SyncCoroutine(std::function<void()> doLast) {
    if (!GetVexoCloudService().HasInternetAccess()) {
        co_yield ReportSyncWithoutNetwork();
    } else if (!SyncAtOnce()) {
        co_yield ReportSyncError();
    }
    if (doLast) doLast();
}

bool VexoCloudAbstractScreen::SyncAtOnce() {
    const std::unique_ptr<QuestSync> sync = PlanSync();
    return sync && Attempt([&] {
               for (int step = 0; step < sync->Count(); ++step) sync->Perform(step);
               // Reached only when no step has thrown. Otherwise the library is not marked, though
               // steps already performed stay done.
               GetVexoCloudService().MarkAsSynced();
           });
}

bool VexoCloudAbstractScreen::Attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Log::Warning(exception.what());
        return false;
    }
}

std::unique_ptr<QuestSync> VexoCloudAbstractScreen::PlanSync() {
    std::unique_ptr<QuestSync> sync;
    Attempt([&] {
        sync = std::make_unique<QuestSync>(ServiceContainer::instance()->GetQuestRepository(), GetVexoCloudService());
    });
    // Still null if the constructor threw, which SyncAtOnce takes as a failure.
    return sync;
}

Routine VexoCloudAbstractScreen::ReportSyncWithoutNetwork() {
    return WaitMessageBox(Terms::NoInternetConnectionTitle, Terms::NoInternetConnectionDesc, Buttons::OK, 0.5f);
}

Routine VexoCloudAbstractScreen::ReportSyncError() {
    return WaitMessageBox(Terms::UnknownErrorTitle, Terms::UnknownErrorDesc, Buttons::OK, 0.1f);
}
