/*
 * Runs the steps of logging out and of quitting as routines on the screen's own object. Each step
 * that refuses hides the screen, and that stops the routine, so the later steps need no check of
 * the answer. Synchronising comes before the logout, while there is still a user to synchronise
 * for.
 */
#include "sharing/portal/screens/LeavingScreens.h"

#include "sharing/portal/cloud/VexoCloudService.h"
#include "sharing/portal/screens/VexoCloudController.h"
#include "sharing/portal/screens/VexoCloudQuestSyncScreen.h"
#include "shell/Utils.h"
#include "terms/MainMenu.h"
#include "terms/Vexo.h"

void VexoCloudLeavingScreen::ShowAndRun(Routine routine) {
    if (object.IsActive()) return;
    // The object must be active first, since its routines live only while it is shown.
    object.SetActive(true);
    StartRoutine(std::move(routine));
}

Routine VexoCloudLeavingScreen::Confirm(Caption title, Caption message, float delay) {
    co_yield WaitMessageBox(title, message, MessageBox::MessageBoxButtons::YesNo, delay);
    if (messageBoxResult != MessageBox::MessageBoxButton::Yes) Hide();
}

Routine VexoCloudLeavingScreen::SyncIfDue() {
    if (!GetVexoCloudService().HasInternetAccess() || !GetVexoCloudService().IsRepositorySyncRequired()) co_return;
    vexoCloudController->PerformQuestSync();
    // The other screen does the work; this one looks four times a second, in real time, until it
    // is done.
    const VexoCloudQuestSyncScreen& syncScreen = *vexoCloudController->questSyncScreen;
    while (syncScreen.IsSyncing()) co_yield RealSeconds(0.25f);
    if (syncScreen.GetLastSyncResult() != VexoCloudQuestSyncScreen::QuestSyncResult::Completed) Hide();
}

Routine VexoCloudLogoutScreen::LogoutCoroutine() {
    using namespace ScriptTerms::Vexo_MainMenuScene_LogoutScreen_MsgBox;
    co_yield Confirm(LogoutConfirmationTitle, LogoutConfirmationDesc);
    if (!GetVexoCloudService().HasInternetAccess()) {
        co_yield Confirm(OfflineLogoutWarningTitle, OfflineLogoutWarningDesc, 0.5f);
    }
    co_yield SyncIfDue();
    // The result is not needed, as the user is forgotten even when the portal cannot be reached.
    GetVexoCloudService().Logout(/*allowInOffline=*/true, /*forceOfflineLogout=*/false);
    onLoggedOut.Raise();
    Hide();
}

Routine VexoCloudExitGameScreen::ExitCoroutine() {
    co_yield Confirm(ScriptTerms::MainMenu::ExitGame, ScriptTerms::MainMenu::ExitGameMessage);
    co_yield SyncIfDue();
    ApplicationUtils::Quit();
    Hide();
}
