#pragma once

#include "sharing/portal/cloud/VexoCloudService.h"
#include "sharing/portal/screens/VexoCloudAbstractScreen.h"

/// Checks the login. If that fails it says why, and logs the user out unless they try again.
class VexoCloudTokenValidationScreen : public VexoCloudAbstractScreen {
public:
    /// Appears only when the check fails.
    void Show();
    void Hide();
    /// After a logout this stays true until the scene changes.
    bool IsValidating() const { return isValidating; }

    Event<> onTokenDestroyed;

private:
    Routine ValidationCoroutine(VexoCloudService::TokenValidationResult result);

    bool isValidating = false;
};
