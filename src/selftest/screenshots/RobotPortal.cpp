/*
 * Stands in for the network and answers the game's requests from memory. Open installs it, and Get
 * finds it again so that the robot can set `isOnline` and `answer`, which Send and the handlers
 * read for each request. Send deals with the offline and broken states, and Route picks a handler
 * by address. Quests that are posted stay in `quests` until they are deleted.
 */
#include "selftest/screenshots/RobotPortal.h"

#include "base/Crypto.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Credentials.h"
#include "engine/Engine.h"
#include "shell/config/GameVersion.h"

namespace {

using enum RobotPortal::Answer;

HttpResponse Status(int status, std::string body = "{}") {
    return {.status = status, .body = std::move(body)};
}

constexpr const char* kInstallerUrl = "https://updates.invalid/lumaro-setup.exe";
constexpr const char* kInstaller = "The robot's installer, which installs nothing.";

// Gives an empty string both for a request without a form and for a form without that field.
std::string FieldOf(const HttpRequest& request, std::string_view name) {
    for (const HttpRequest::FormPart& part : request.form.value_or(std::vector<HttpRequest::FormPart>{})) {
        if (part.name == name) return part.content;
    }
    return "";
}

}  // namespace

void RobotPortal::Open() {
    // An address that no other portal can have.
    Settings::Set("portalUrl", "https://portal.invalid");
    // Installed under the type Network, which is the one that Get asks for.
    Engine::Current().Install<Network>(std::make_shared<RobotPortal>());
    Engine::Current().Install(std::make_shared<CredentialStore>());
}

RobotPortal& RobotPortal::Get() {
    // Throws `std::bad_cast` if another network is installed, so Open has to come first.
    return dynamic_cast<RobotPortal&>(Device<Network>());
}

std::unique_ptr<HttpExchange> RobotPortal::Send(const HttpRequest& request) {
    if (!isOnline) return Network::Send(request);
    // Broken is settled ahead of Route, so the version record and the installer fail with it too.
    return std::make_unique<HttpExchange>(answer == Broken ? Status(500) : Route(request));
}

HttpResponse RobotPortal::Route(const HttpRequest& request) {
    if (request.url == kVersionUrl) return VersionRecord();
    if (request.url == kInstallerUrl) return Status(200, kInstaller);
    if (request.url.ends_with("/authorize/")) return Authorize();
    if (request.url.ends_with("/ping/")) return Ping();
    if (request.url.ends_with("/logout/")) return Status(200);
    // Looks anywhere in the address, because a deletion carries the quest's id after this part.
    if (Text::Contains(request.url, "/quests/")) return Quests(request);
    return Status(404);
}

HttpResponse RobotPortal::VersionRecord() {
    const GameVersion installed = GameVersion::Installed();
    // One major version up is newer whatever the rest says: an installed 3.x is offered 4.0.0. The
    // hash is taken from the very text that Route serves as the installer, so the two match even
    // if that text is changed.
    return Status(200, Json{{"Major", installed.Major + 1},
                            {"Minor", 0},
                            {"Revision", 0},
                            {"url", kInstallerUrl},
                            {"sha256", ToHex(Sha256(AsBytes(kInstaller)))}}
                           .dump());
}

HttpResponse RobotPortal::Authorize() const {
    switch (answer) {
        case WrongLogin: return Status(403);
        case Elsewhere: return Status(409);
        // Blocked and Removed still log in here. They show only in the answer to the next ping.
        default: return Status(200, Json{{"token", "robot"}, {"identifier", "robot"}}.dump());
    }
}

HttpResponse RobotPortal::Ping() const {
    switch (answer) {
        case Elsewhere: return Status(401);
        case Blocked: return Status(403);
        case Removed: return Status(404);
        // WrongLogin ends up here, as it concerns the login alone.
        default: return Status(200);
    }
}

HttpResponse RobotPortal::Quests(const HttpRequest& request) {
    if (request.method == "DELETE") {
        // The id is what follows the last slash: an address ending in "/quests/abc" removes "abc".
        // An unknown id removes nothing and gets the same answer.
        quests.erase(request.url.substr(request.url.rfind('/') + 1));
        return Status(204);
    }
    if (request.method == "POST") {
        // Sending the same identifier again replaces the earlier quest.
        quests[FieldOf(request, "identifier")] = {{"name", FieldOf(request, "name")},
                                                  {"created", FieldOf(request, "created")},
                                                  {"content", FieldOf(request, "content")}};
        return Status(201);
    }
    // Begun as an array so that having no quests gives "[]" and not "null". The entries come in
    // the order of their ids, but do not contain them.
    Json list = Json::array();
    for (const auto& [id, quest] : quests) list.push_back(quest);
    return Status(200, list.dump());
}
