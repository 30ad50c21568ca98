#pragma once

#include "sharing/portal/screens/VexoCloudAbstractScreen.h"

class VexoCloudController;

/// A screen that asks before the user leaves, and lets them go only once pending changes have reached the portal.
class VexoCloudLeavingScreen : public VexoCloudAbstractScreen {
public:
    void Hide() { object.SetActive(false); }

    Ref<VexoCloudController> vexoCloudController;

protected:
    /// Does nothing while the screen is shown already.
    void ShowAndRun(Routine routine);

    /// A "no" hides the screen, which ends its routines.
    Routine Confirm(Caption title, Caption message, float delay = 0);
    /// With a network and changes pending, synchronises. A run that is not completed hides the screen too.
    Routine SyncIfDue();
};

class VexoCloudLogoutScreen : public VexoCloudLeavingScreen {
public:
    void Show() { ShowAndRun(LogoutCoroutine()); }

    Event<> onLoggedOut;

private:
    Routine LogoutCoroutine();
};

class VexoCloudExitGameScreen : public VexoCloudLeavingScreen {
public:
    void Show() { ShowAndRun(ExitCoroutine()); }

private:
    Routine ExitCoroutine();
};
