/*
 * Collects login data in two ways, from typed fields or from a scanned code, and hands it on
 * through the same onAuthDataEntered event. Neither screen logs in by itself. The typed form keeps
 * its rules in the state of the login button, while the scanner screen relies on ParseLoginCode to
 * accept a text.
 */
#include "sharing/portal/screens/AuthScreens.h"

#include "base/Text.h"
#include "engine/ui/InputField.h"
#include "sharing/portal/cloud/LoginCode.h"
#include "sharing/qr/QRScanner.h"

namespace {

/// Of a user name and of a password.
constexpr int kLeastLength = 4;

}  // namespace

void VexoCloudAuthWithDataScreen::OnCreate() {
    for (const auto& field : {institutionIdField, usernameField, passwordField}) {
        field->onValueChanged.Add(this, &VexoCloudAuthWithDataScreen::OnAuthDataFieldChanged);
        field->onSubmit.Add(this, &VexoCloudAuthWithDataScreen::OnLoginRequest);
    }
    logInButton->onClick.Add(this, &VexoCloudAuthWithDataScreen::OnLoginRequest);
}

void VexoCloudAuthWithDataScreen::Show() {
    AbstractVexoAuthScreen::Show();
    for (const auto& field : {institutionIdField, usernameField, passwordField}) field->SetText("");
    // Called outright so that the button matches the emptied fields, whether or not SetText raises
    // onValueChanged.
    OnAuthDataFieldChanged();
}

void VexoCloudAuthWithDataScreen::OnAuthDataFieldChanged() {
    // With an institution filled in, a user name of 3 keeps the button off and one of 4 will do.
    logInButton->interactable = !institutionIdField->GetText().empty() &&
                                Text::Length(usernameField->GetText()) >= kLeastLength &&
                                Text::Length(passwordField->GetText()) >= kLeastLength;
}

void VexoCloudAuthWithDataScreen::OnLoginRequest() {
    // Submitting from a field does not pass through the button, so its state is checked here too.
    if (!logInButton->interactable) return;
    onAuthDataEntered.Raise({institutionIdField->GetText(), usernameField->GetText(), passwordField->GetText()});
}

void VexoCloudAuthQRScreen::OnCreate() {
    scanner->onQRCodeDecoded.Add(this, &VexoCloudAuthQRScreen::OnQRCodeDecoded);
}

void VexoCloudAuthQRScreen::Show() {
    AbstractVexoAuthScreen::Show();
    scanner->StartScanning();
}

void VexoCloudAuthQRScreen::OnQRCodeDecoded(const std::string& text) {
    if (const auto authData = ParseLoginCode(text)) return OnAuthDataDecoded(*authData);
    // An unreadable code raises no event and leaves this screen open.
    scanner->OnInvalidQRCode();
}

void VexoCloudAuthQRScreen::OnAuthDataDecoded(const VexoCloudService::VexoAuthData& authData) {
    // Scanning is stopped before the listeners hear of the data, so a login starts with the
    // scanner already told to stop.
    scanner->StopScanning();
    onAuthDataEntered.Raise(authData);
    Hide();
}
