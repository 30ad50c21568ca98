#pragma once

#include "sharing/portal/screens/VexoCloudAbstractScreen.h"

class VexoCloudController;

/// A screen that asks before the user leaves, and lets them go only once pending changes have reached the portal.
class VexoCloudLeavingScreen : public VexoCloudAbstractScreen {
public:
    void Show();
    void Hide() { object.SetActive(false); }

    Ref<VexoCloudController> vexoCloudController;

protected:
    virtual Routine AskAndLeave() = 0;

    /// A "no" hides the screen, which ends its routines.
    Routine Confirm(Caption title, Caption message, float delay = 0);
    /// With a network and changes pending, synchronises. A run that is not completed hides the screen too.
    Routine SyncIfDue();
};

class VexoCloudLogoutScreen : public VexoCloudLeavingScreen {
public:
    Event<> onLoggedOut;

private:
    Routine AskAndLeave() override;
};

class VexoCloudExitGameScreen : public VexoCloudLeavingScreen {
    Routine AskAndLeave() override;
};
