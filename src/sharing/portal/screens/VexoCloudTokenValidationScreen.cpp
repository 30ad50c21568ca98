/*
 * Asks the service for its verdict on the login and, unless that is success, shows the refusal
 * that fits it. Show makes the check, and the coroutine it starts waits for the answer to the box.
 * Retry leads back into Show, while any other answer ends in a logout and onTokenDestroyed.
 */
#include "sharing/portal/screens/VexoCloudTokenValidationScreen.h"

#include <algorithm>

#include "terms/Vexo.h"

namespace {

using namespace ScriptTerms::Vexo_MainMenuScene_TokenValidationScreen_MsgBox;
using Result = VexoCloudService::TokenValidationResult;
using enum MessageBox::MessageBoxButtons;

struct Refusal {
    Result result;
    Term title;
    Term message;
    MessageBox::MessageBoxButtons buttons;
};

// Needs a row for each result but Success, since ValidationCoroutine dereferences what its search
// finds without comparing it with the end of the table.
constexpr Refusal kRefusals[] = {
    {Result::AccountBlocked, AccountBlockedTitle, AccountBlockedDesc, RetryCancel},
    {Result::AccountRemoved, AccountRemoveTitle, AccountRemoveDesc, OK},
    {Result::LoggedInOnAnotherDevice, LoggedInOnAnotherDeviceTitle, LoggedInOnAnotherDeviceDesc, OK},
    {Result::OnlineValidationRequired, OnlineValidationRequiredTitle, OnlineValidationRequiredDesc, RetryCancel},
    {Result::UnknownError, UnknownErrorTitle, UnknownErrorDesc, RetryCancel},
};

}  // namespace

void VexoCloudTokenValidationScreen::Show() {
    const Result result = GetVexoCloudService().ValidateUserToken();
    if (result == Result::Success) return Hide();
    isValidating = true;
    object.SetActive(true);
    StartRoutine(ValidationCoroutine(result));
}

void VexoCloudTokenValidationScreen::Hide() {
    isValidating = false;
    object.SetActive(false);
}

Routine VexoCloudTokenValidationScreen::ValidationCoroutine(Result result) {
    const Refusal& refusal = *std::ranges::find(kRefusals, result, &Refusal::result);
    co_yield WaitMessageBox(refusal.title, refusal.message, refusal.buttons);
    // Retry and Cancel both wait out this second behind a locked screen; a box with just OK goes
    // straight on.
    if (refusal.buttons == RetryCancel) {
        LockScreen();
        co_yield RealSeconds(1);
        UnlockScreen();
    }
    if (messageBoxResult == MessageBox::MessageBoxButton::Retry) co_return Show();

    // Only a blocked account still has a login at the portal that is ours to end.
    GetVexoCloudService().Logout(/*allowInOffline=*/true, /*forceOfflineLogout=*/result != Result::AccountBlocked);
    onTokenDestroyed.Raise();
}
