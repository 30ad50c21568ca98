#pragma once

#include "base/DateTime.h"
#include "engine/Credentials.h"
#include "engine/media/FrameStream.h"
#include "engine/text/Localization.h"
#include "platform/QtSystem.h"
#include "playing/RunningGame.h"
#include "playing/portal/TestPortal.h"

/// The real HTTP client, on a network that the test can unplug.
class TestNetwork : public QtNetwork {
public:
    bool IsReachable() override { return isReachable; }
    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;

    bool isReachable = true;
    /// Cuts the time-outs short.
    float patienceSeconds = 60;
};

/// What lies outside the game, and outlasts its restarts.
struct PortalSurroundings {
    TestPortal portal;
    std::shared_ptr<TestNetwork> network = std::make_shared<TestNetwork>();
    std::shared_ptr<CredentialStore> keyring = std::make_shared<CredentialStore>();
    std::shared_ptr<PictureCamera> camera = std::make_shared<PictureCamera>();
    /// The date, which stands still unless the test moves it.
    DateTime now = DateTime::Now();
};

/// The Vexo edition at its login screen, with a portal of its own.
class PortalGame : public PortalSurroundings, public RunningGame {
public:
    explicit PortalGame(Options options = {});
    ~PortalGame();

    /// Opens the form if need be, and fills it in.
    void TypeLogin(const std::string& institution = TestPortal::kInstitution,
                   const std::string& username = TestPortal::kUsername,
                   const std::string& password = TestPortal::kPassword);
    /// Through the form, as far as the main menu. The portal's list of requests is empty afterwards.
    void LogIn();
    /// Waits for a message box, which must have that title, and presses "OKButton" or another of its buttons.
    void Answer(Term title, const std::string& button = "OKButton");

private:
    static Options Connected(Options options, PortalSurroundings& around);
};
