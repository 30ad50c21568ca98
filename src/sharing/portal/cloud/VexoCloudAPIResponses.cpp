/*
 * Turns raw HTTP replies into statuses and the values callers need. Constructors read the body
 * once, while GetStatus works from the stored exchange on each call, so a constructor can ask it
 * before trusting the body. For lists and logins, a failed request leaves the values empty, and a
 * success with a malformed body throws.
 */
#include "sharing/portal/cloud/VexoCloudAPIResponses.h"

#include "base/Json.h"

namespace {

// The parser's own messages quote the body, which may hold a token.
[[noreturn]] void ThrowNonsense() {
    throw std::runtime_error("The portal's reply is not what was expected.");
}

// A body that is not JSON becomes the discarded value, which is neither array nor object, so the
// callers' own checks of shape deal with it.
Json BodyOf(const VelkWebResponse& response) {
    return TryParseJson(response.body).value_or(Json::value_t::discarded);
}

/// Empty unless `object` is an object with a text under that key.
std::string TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

QuestModel::QuestDTO ReadQuest(const Json& quest) {
    const std::string name = TextAt(quest, "name");
    const std::optional<DateTime> created = DateTime::ParseIso(TextAt(quest, "created"), DateTime::Zone::Utc);
    // The content may be empty, so its key is looked for; an empty name counts as a missing one.
    if (name.empty() || !created || !quest.contains("content")) ThrowNonsense();
    return {name, created->ToTicks(), TextAt(quest, "content")};
}

}  // namespace

VexoCloudAPIQuestListResponse::VexoCloudAPIQuestListResponse(VelkWebResponse response)
    : VexoCloudAPIPlainResponse(std::move(response)) {
    if (GetStatus() != Status::OK) return;
    const Json quests = BodyOf(webResponse);
    if (!quests.is_array()) ThrowNonsense();
    // One unreadable quest rejects the whole list, since a shortened list would pass for quests
    // the portal lacks.
    for (const Json& quest : quests) questEntities.push_back(ReadQuest(quest));
}

VexoCloudAPIAuthResponse::VexoCloudAPIAuthResponse(VelkWebResponse response)
    : AbstractVexoCloudAPIResponse(std::move(response)) {
    if (GetStatus() != Status::OK) return;
    const Json body = BodyOf(webResponse);
    token = TextAt(body, "token");
    identifier = TextAt(body, "identifier");
    if (token.empty() || identifier.empty()) ThrowNonsense();
}

VexoCloudAPIAuthResponse::Status VexoCloudAPIAuthResponse::GetStatus() const {
    if (webResponse.IsNetworkError()) return Status::NetworkError;
    switch (webResponse.status) {
        case 200: return Status::OK;
        case 403: return Status::InvalidCredentials;
        case 404: return Status::AccountNotFound;
        case 409: return Status::LoggedOnAnotherDevice;
        default: return Status::UnknownError;
    }
}

// The base is built first, so the body is read from the member; the parameter has been moved from
// by then.
VexoCloudAPITokenValidationResponse::VexoCloudAPITokenValidationResponse(VelkWebResponse response)
    : AbstractVexoCloudAPIResponse(std::move(response)), code(TextAt(BodyOf(webResponse), "code")) {}

VexoCloudAPITokenValidationResponse::Status VexoCloudAPITokenValidationResponse::GetStatus() const {
    if (webResponse.IsNetworkError()) return Status::NetworkError;
    switch (webResponse.status) {
        case 200: return Status::OK;
        case 401: return Status::LoggedOnAnotherDevice;
        case 403: return Status::AccountBlocked;
        case 404: return Status::AccountRemoved;
    }
    // Reached only when the HTTP status settled nothing: a 400 with "INVALID_TOKEN" still gives
    // LoggedOnAnotherDevice.
    if (code == "USERSUBACCOUNT_NOT_FOUND") return Status::AccountRemoved;
    if (code == "INVALID_TOKEN") return Status::LoggedOnAnotherDevice;
    if (code == "USERSUBACCOUNT_BLOCKED") return Status::AccountBlocked;
    return Status::UnknownError;
}
