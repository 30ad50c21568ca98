/*
 * Connects the portal's screens and steers the menu between logged in and logged out. The first
 * frame either treats a remembered user as a fresh login or opens the login screen, and both ways
 * end in OnLoggedIn. From then on timers check the token and keep the synchronisation button up to
 * date. A logout and a destroyed token are passed on as the same onLoggedOut event.
 */
#include "sharing/portal/screens/VexoCloudController.h"

#include "engine/ui/Controls.h"
#include "sharing/portal/screens/LeavingScreens.h"
#include "sharing/portal/screens/VexoCloudLoginScreen.h"
#include "sharing/portal/screens/VexoCloudQuestSyncScreen.h"
#include "sharing/portal/screens/VexoCloudTokenValidationScreen.h"
#include "shell/LoadingSceneManager.h"
#include "terms/Vexo.h"

namespace {

constexpr float kTokenCheckSeconds = 30;
constexpr float kButtonRefreshSeconds = 1.5f;

VexoCloudService& Service() {
    return VexoCloudAbstractScreen::GetVexoCloudService();
}

}  // namespace

void VexoCloudController::OnFirstFrame() {
    loginScreen->onLoggedIn.Add(this, &VexoCloudController::OnLoggedIn);
    logoutScreen->onLoggedOut.Add(*this, [this] { onLoggedOut.Raise(); });
    tokenValidationScreen->onTokenDestroyed.Add(*this, [this] { onLoggedOut.Raise(); });
    questSyncScreen->onSyncCompleted.Add(this, &VexoCloudController::RefreshQuestSyncButton);
    // The handlers above are connected first, so that no event from the screens opened below is
    // missed.
    if (Service().IsLoggedIn()) {
        OnLoggedIn();
        TellOfDamage();
    } else {
        PerformLogin();
    }
}

void VexoCloudController::OnLoggedIn() {
    loginScreen->Hide();
    onLoggedIn.Raise();
    RefreshQuestSyncButton();
    CallEvery(0, kTokenCheckSeconds, [this] { PerformTokenValidation(); });
    // Whether a synchronisation is due can change without an event reaching this class, so the
    // button is polled.
    CallEvery(0, kButtonRefreshSeconds, [this] { RefreshQuestSyncButton(); });
}

// A user of the offline account has these quests nowhere else. The login screen tells all others.
void VexoCloudController::TellOfDamage() {
    const auto damage = Service().TakeUntoldDamage();
    if (!damage || !libraryNoticeScreen) return;
    // The box is a child of the notice screen, so that object has to be active for the box to be
    // seen. It is switched off again when the box hides.
    libraryNoticeScreen->object.SetActive(true);
    MessageBox& box = libraryNoticeScreen->DisplayMessageBox(
        ScriptTerms::Vexo_MainMenuScene_LoginScreen_MsgBox::LibraryDamagedTitle,
        VexoCloudLoginScreen::LibraryDamagedMessage(*damage,
                                                    ScriptTerms::Vexo_MainMenuScene_QuestLoadScreen::UnreadableLibrary),
        MessageBox::MessageBoxButtons::OK);
    box.onHide.Add(*this, [this] { libraryNoticeScreen->object.SetActive(false); });
}

void VexoCloudController::PerformLogin() {
    loginScreen->Show();
}

void VexoCloudController::PerformLogout() {
    logoutScreen->Show();
}

void VexoCloudController::PerformTokenValidation() {
    // The timer also fires when nobody is logged in or while an earlier check is still running;
    // both are passed over.
    if (tokenValidationScreen->IsValidating() || !Service().IsLoggedIn()) return;
    tokenValidationScreen->Show();
    RefreshQuestSyncButton();
}

void VexoCloudController::PerformQuestSync() {
    // A second request during a run is ignored, so callers may ask freely and then watch
    // IsSyncing.
    if (!questSyncScreen->IsSyncing() && Service().IsRepositorySyncRequired()) questSyncScreen->Show();
}

void VexoCloudController::RefreshQuestSyncButton() {
    questSyncButton->interactable = Service().IsRepositorySyncRequired();
}

void VexoCloudController::ReloadMainMenu() {
    LoadingSceneManager::instance()->LoadMainMenu(0.5f);
}
