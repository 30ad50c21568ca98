#pragma once

#include "engine/scene/SceneObject.h"

namespace ui {
class Button;
}
class VexoCloudAbstractScreen;
class VexoCloudLoginScreen;
class VexoCloudLogoutScreen;
class VexoCloudQuestSyncScreen;
class VexoCloudTokenValidationScreen;

/// Keeps the Vexo main menu behind the login, checks that login from time to time, and opens the portal's screens.
class VexoCloudController : public Component {
public:
    void PerformLogin();
    void PerformLogout();
    void PerformTokenValidation();
    /// Does nothing unless a synchronisation is due.
    void PerformQuestSync();
    void RefreshQuestSyncButton();
    void ReloadMainMenu();

    Ref<VexoCloudLoginScreen> loginScreen;
    Ref<VexoCloudLogoutScreen> logoutScreen;
    Ref<VexoCloudQuestSyncScreen> questSyncScreen;
    Ref<VexoCloudTokenValidationScreen> tokenValidationScreen;
    /// Tells one who is logged in, and so sees no login screen, that the library was damaged.
    Ref<VexoCloudAbstractScreen> libraryNoticeScreen;
    Ref<ui::Button> questSyncButton;

    /// Also when the menu opens with somebody logged in.
    Event<> onLoggedIn;
    Event<> onLoggedOut;

private:
    void OnFirstFrame() override;
    void OnLoggedIn();
    void TellOfDamage();
};
