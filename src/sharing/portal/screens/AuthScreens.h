/*
 * Declares the common base of the login forms and its two kinds, typed and scanned. A listener
 * subscribes to the base's event and need not know which form the data came from.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "sharing/portal/cloud/VexoCloudService.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui
class QRScanner;

/// One way of telling the game who is logging in.
class AbstractVexoAuthScreen : public Component {
public:
    using AuthEvent = Event<const VexoCloudService::VexoAuthData&>;

    virtual void Show() { object.SetActive(true); }
    virtual void Hide() { object.SetActive(false); }

    // The data is passed by reference to what may be a temporary, so a listener that needs it
    // after the call must copy it.
    AuthEvent onAuthDataEntered;
};

class VexoCloudAuthWithDataScreen : public AbstractVexoAuthScreen {
public:
    /// With empty fields.
    void Show() override;

    Ref<ui::InputField> institutionIdField;
    Ref<ui::InputField> usernameField;
    Ref<ui::InputField> passwordField;
    Ref<ui::Button> logInButton;

private:
    void OnCreate() override;
    // Runs after each edit and decides whether OnLoginRequest may go ahead.
    void OnAuthDataFieldChanged();
    void OnLoginRequest();
};

class VexoCloudAuthQRScreen : public AbstractVexoAuthScreen {
public:
    void Show() override;

    Ref<QRScanner> scanner;

private:
    void OnCreate() override;
    void OnQRCodeDecoded(const std::string& text);
    void OnAuthDataDecoded(const VexoCloudService::VexoAuthData& authData);
};
