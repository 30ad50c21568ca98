#pragma once

#include "sharing/portal/screens/AuthScreens.h"
#include "sharing/portal/screens/VexoCloudAbstractScreen.h"

/// Logs in with what the form or the scanner gives it, and explains every refusal.
class VexoCloudLoginScreen : public VexoCloudAbstractScreen {
public:
    /// Says first why, when a damaged library has ended the login.
    void Show();
    void Hide() { object.SetActive(false); }
    void OnLoginRequest(const VexoCloudService::VexoAuthData& authData, bool forceLogoutOnOtherDevice);
    /// What the box says after a login that put another account's quests aside.
    static Caption QuestsPutAsideMessage(int count);
    /// What it says after a login that took newer copies from the portal in place of quests here.
    static Caption QuestsReplacedMessage(std::vector<std::string> names, std::string file);
    /// What it says when a damaged library has ended the login, or the library window's `message` about it: the
    /// placeholders "{file}", "{back}" and "{lost}" become where the file went and how many quests came back or not.
    static Caption LibraryDamagedMessage(const QuestModel::XMLFileQuestRepository::Salvage& salvage, Term message);

    Ref<VexoCloudAuthWithDataScreen> authDataScreen;
    Ref<VexoCloudAuthQRScreen> authQRScreen;
    Ref<ui::Button> registerOnlineLink;
    Ref<ui::Button> privacyPolicyLink;
    Ref<ui::Button> termsAndConditionsLink;
    Event<> onLoggedIn;

private:
    void OnCreate() override;
    void OnAuthDataEntered(const VexoCloudService::VexoAuthData& authData);
    /// A link whose page cannot be shown says so.
    void LinkTo(ui::Button& link, Term address);
    Routine LoginCoroutine(VexoCloudService::VexoAuthData authData, bool force);
};
