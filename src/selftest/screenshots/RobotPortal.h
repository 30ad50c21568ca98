#pragma once

#include <map>

#include "base/Json.h"
#include "engine/Network.h"

/// The portal of the screenshot robot. It answers at once and as it is told, so that the robot can bring up every box
/// of the portal's screens, and it keeps the quests that it is sent. It also serves a newer version of the game, so
/// that the robot can bring up the windows of the update check.
class RobotPortal : public Network {
public:
    /// For the setting "gameVersionUrl".
    static constexpr const char* kVersionUrl = "https://updates.invalid/version.json";

    enum class Answer {
        Yes,
        /// A wrong password at the login; elsewhere all is well.
        WrongLogin,
        /// The account is in use on another device.
        Elsewhere,
        Blocked,
        Removed,
        /// Every request fails.
        Broken,
    };

    /// Before the game's first frame: from then on the game's portal is this one, offline until the robot needs it,
    /// and the login token is kept in memory only.
    static void Open();
    static RobotPortal& Get();

    bool IsReachable() override { return isOnline; }
    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;

    bool isOnline = false;
    Answer answer = Answer::Yes;

private:
    HttpResponse Route(const HttpRequest& request);
    HttpResponse Authorize() const;
    HttpResponse Ping() const;
    HttpResponse Quests(const HttpRequest& request);
    static HttpResponse VersionRecord();

    /// By their ids.
    std::map<std::string, Json> quests;
};
