/*
 * Runs the "vexo" edition against a portal on this machine, with the network, credential store,
 * camera and clock supplied by the test. `PortalSurroundings` is the first base, so it exists
 * before `RunningGame` starts the game and is destroyed after it.
 */
#include "playing/portal/PortalGame.h"

#include <gtest/gtest.h>

#include "base/Settings.h"

std::unique_ptr<HttpExchange> TestNetwork::Send(const HttpRequest& request) {
    if (!isReachable) return Network::Send(request);
    HttpRequest hurried = request;
    // The shorter time wins: with a patience of 60, a request for 3600 seconds gets 60 and one for
    // 10 keeps 10.
    hurried.timeoutSeconds = std::min(request.timeoutSeconds, patienceSeconds);
    return QtNetwork::Send(hurried);
}

PortalGame::PortalGame(Options options) : RunningGame(Connected(std::move(options), *this)) {
    (*this)->WaitFor("LoginScreen");
}

PortalGame::~PortalGame() {
    // The clock reads `now` inside this object, so it has to be removed before the object goes.
    DateTime::SetClock({});
}

RunningGame::Options PortalGame::Connected(Options options, PortalSurroundings& around) {
    Settings::Set("portalUrl", around.portal.Url());
    DateTime::SetClock([&around] { return around.now; });
    options.edition = "vexo";
    // Runs again at each restart and installs the same objects, so their contents carry over.
    options.prepare = [&around, more = std::move(options.prepare)](Engine& engine) {
        engine.Install<Network>(around.network);
        engine.Install<CredentialStore>(around.keyring);
        engine.Install<CameraDevice>(around.camera);
        if (more) more(engine);
    };
    return options;
}

void PortalGame::TypeLogin(const std::string& institution, const std::string& username, const std::string& password) {
    GameDriver& game = **this;
    if (!game.IsShown("AuthDataScreen")) game.Tap("EnterLoginDataButton");
    game.Run(0.4f);
    for (const auto& [field, text] :
         {std::pair("InstitutionIdField", institution), {"UsernameField", username}, {"PasswordField", password}}) {
        game.Tap(field);
        // Selects and deletes what the field holds; otherwise the text would be added to it.
        game.PressKey(Key::A, /*control=*/true);
        game.PressKey(Key::Backspace);
        game.Type(text);
    }
}

void PortalGame::LogIn() {
    TypeLogin();
    (*this)->Tap("LogInButton");
    (*this)->WaitFor("MainMenuScreen", 5);
    (*this)->Step(3);
    // Drops the login's own requests, so that a test sees only those it causes later.
    portal.TakeRequests();
}

void PortalGame::Answer(Term title, const std::string& button) {
    GameDriver& game = **this;
    game.WaitFor("MessageBoxLayer/MessageBox", 10);
    game.Run(0.4f);
    // A wrong title fails the test but does not stop it; the button is still pressed.
    EXPECT_EQ(game.TextOf("MessageBoxLayer/MessageBox/Title"), Localization::Translate(title));
    game.Tap("MessageBoxLayer/MessageBox/Buttons/" + button);
    game.Step(2);
}
