/*
 * Takes login data from either form, asks the portal, and tells the user what came of it.
 * LoginCoroutine locks the screen, calls Login, then either reports what happened to the library
 * and raises onLoggedIn, or shows the matching row of kRefusals. A login held by another device
 * can be repeated by force. The message builders return captions that put their values into the
 * translated text when they are asked for it.
 */
#include "sharing/portal/screens/VexoCloudLoginScreen.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Desktop.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/Vexo.h"

namespace {

using namespace ScriptTerms::Vexo_MainMenuScene_LoginScreen;
using namespace ScriptTerms::Vexo_MainMenuScene_LoginScreen_MsgBox;
using Result = VexoCloudService::LoginResult;
using enum MessageBox::MessageBoxButtons;

constexpr float kAnswerDelay = 0.5f;

struct Refusal {
    Result result;
    Term title;
    Term message;
    MessageBox::MessageBoxButtons buttons = OK;
};

// LoginCoroutine looks a result up here without testing for a miss, so each LoginResult except
// Success needs a row. Only the row with YesNo can lead to a forced login.
constexpr Refusal kRefusals[] = {
    {Result::NetworkFailure, NoInternetConnectionTitle, NoInternetConnectionDesc},
    {Result::InvalidCredentials, InvalidCredentialsTitle, InvalidCredentialsDesc},
    {Result::LoggedInOnAnotherDevice, LoggedInOnAnotherDeviceTitle, LoggedInOnAnotherDeviceDesc, YesNo},
    {Result::UnknownError, UnknownErrorTitle, UnknownErrorDesc},
};

/// Whether a browser took the address.
bool OpenPage(Term address) {
    // An address that is empty or only blanks counts as not set, and LinkTo then shows a message
    // instead.
    const std::string url = Text::Trim(Localization::Raw(address));
    return !url.empty() && Device<Desktop>().OpenUrl(url);
}

}  // namespace

void VexoCloudLoginScreen::LinkTo(ui::Button& link, Term address) {
    link.onClick.Add(link, [this, address] {
        if (!OpenPage(address)) StartRoutine(WaitMessageBox(LinkNotSetTitle, LinkNotSetDesc, OK));
    });
}

Caption VexoCloudLoginScreen::QuestsPutAsideMessage(int count) {
    return [count] {
        return Text::Replace(Localization::Translate(QuestsPutAsideDesc), "{count}", Text::ToString(count));
    };
}

Caption VexoCloudLoginScreen::QuestsReplacedMessage(std::vector<std::string> names, std::string file) {
    // A name may run in the other direction from the text around it.
    for (std::string& name : names) name = "\u2068" + name + "\u2069";
    // The names go in last, so a quest whose name contains "{file}" is shown as it is and not
    // filled with the path.
    return [names = Text::Join(names, ", "), withPath = NamingPaths(QuestsReplacedDesc, {{"{file}", file}})] {
        return Text::Replace(withPath.Get(), "{names}", names);
    };
}

Caption VexoCloudLoginScreen::LibraryDamagedMessage(const QuestModel::XMLFileQuestRepository::Salvage& salvage,
                                                    Term message) {
    // The numbers are copied, as the caption may outlive the salvage. With 12 brought back and 3
    // lost, "{back}" becomes 12 and "{lost}" becomes 3.
    return [file = NamingPaths(message, {{"{file}", salvage.damagedFileKeptAs}}), back = salvage.broughtBack,
            lost = salvage.lost] {
        return Text::Replace(Text::Replace(file.Get(), "{back}", Text::ToString(back)), "{lost}", Text::ToString(lost));
    };
}

void VexoCloudLoginScreen::Show() {
    object.SetActive(true);
    if (const auto damage = GetVexoCloudService().TakeUntoldDamage()) {
        DisplayMessageBox(LibraryDamagedTitle, LibraryDamagedMessage(*damage, LibraryDamagedDesc), OK);
    }
}

void VexoCloudLoginScreen::OnCreate() {
    LinkTo(*registerOnlineLink, RegisterOnlineURL);
    LinkTo(*privacyPolicyLink, PrivacyPolicyURL);
    LinkTo(*termsAndConditionsLink, TermsAndConditionsURL);
    authDataScreen->onAuthDataEntered.Add(this, &VexoCloudLoginScreen::OnAuthDataEntered);
    authQRScreen->onAuthDataEntered.Add(this, &VexoCloudLoginScreen::OnAuthDataEntered);
}

void VexoCloudLoginScreen::OnAuthDataEntered(const VexoCloudService::VexoAuthData& authData) {
    // The lock stops pointers, but not the enter key.
    if (!IsLocked()) OnLoginRequest(authData, false);
}

void VexoCloudLoginScreen::OnLoginRequest(const VexoCloudService::VexoAuthData& authData,
                                          bool forceLogoutOnOtherDevice) {
    StartRoutine(LoginCoroutine(authData, forceLogoutOnOtherDevice));
}

// The data is taken by value because the routine runs on after the event that delivered it has
// returned.
Routine VexoCloudLoginScreen::LoginCoroutine(VexoCloudService::VexoAuthData authData, bool force) {
    LockScreen();
    // The lock is drawn before the request freezes the picture.
    co_yield NextFrame();
    // Stays UnknownError if Login throws, so an exception is reported like any other refusal.
    Result result = Result::UnknownError;
    Attempt([&] { result = GetVexoCloudService().Login(authData, force); });

    if (result == Result::Success) {
        co_yield RealSeconds(kAnswerDelay);
        // A copy, since it is used across several waits, during which the service could replace
        // its own.
        const LibraryHandover handover = GetVexoCloudService().GetLastHandover();
        if (handover.questsPutAside) {
            co_yield WaitMessageBox(QuestsPutAsideTitle, QuestsPutAsideMessage(handover.questsPutAside), OK);
        }
        if (!handover.replacedQuests.empty()) {
            co_yield WaitMessageBox(QuestsReplacedTitle,
                                    QuestsReplacedMessage(handover.replacedQuests, handover.replacedQuestsKeptAs), OK);
        }
        // Raised only after the user has answered the boxes above, because the controller hides
        // this screen in response. No co_yield may come between here and UnlockScreen, or the
        // hidden screen could stay locked.
        onLoggedIn.Raise();
        if (GetVexoCloudService().GetUser()->IsSpecialOfflineUser()) Localization::Refresh();
    } else {
        const Refusal& refusal = *std::ranges::find(kRefusals, result, &Refusal::result);
        co_yield WaitMessageBox(refusal.title, refusal.message, refusal.buttons, kAnswerDelay);
        // The second attempt takes its own lock. Locks are counted, so the unlock below gives back
        // only this routine's.
        if (messageBoxResult == MessageBox::MessageBoxButton::Yes) OnLoginRequest(authData, true);
    }
    UnlockScreen();
}
