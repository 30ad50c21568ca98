/*
 * Builds the requests to the portal and wraps each answer in the response type that belongs to it.
 * The public methods pick an endpoint and go through one of three senders; these have
 * PrepareEndpointUrl fill in the address and pass the request to ProcessWebRequest, the one place
 * where timeout, token header and address check are applied. No login is kept here: the user comes
 * with every call, and the object holds just the server address and the thumbnail maker.
 */
#include "sharing/portal/cloud/VexoCloudAPI.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/draw/GraphicsDevice.h"
#include "sharing/portal/cloud/VexoUser.h"

namespace {

// The names in braces are filled in by PrepareEndpointUrl, which must know each of them. Every
// template starts with a slash, as the server address is kept without one at its end.
constexpr auto APIEndpointAuthorize = "/api/profiles/{institutionId}/usersubaccounts/authorize/";
constexpr auto APIEndpointLogout = "/api/profiles/{institutionId}/usersubaccounts/{userId}/logout/";
constexpr auto APIEndpointTokenValidation = "/api/profiles/{institutionId}/usersubaccounts/{userId}/ping/";
constexpr auto APIEndpointQuestList = "/api/profiles/{institutionId}/usersubaccounts/{userId}/quests/";
constexpr auto APIEndpointQuestRemove = "/api/profiles/{institutionId}/usersubaccounts/{userId}/quests/{questId}";
// Listing and creating share an address and differ in the HTTP method.
constexpr auto APIEndpointQuestCreate = APIEndpointQuestList;

constexpr float kTimeoutSeconds = 60;
constexpr int kPictureSide = 1120;
constexpr int kPixelsPerTile = 200;
constexpr int kPictureMargin = 80;
constexpr int kJpegQuality = 95;

/// RFC 3986.
std::string AsPathSegment(std::string_view value) {
    // Any byte outside this set is escaped, the slash included, so an id cannot add a step to the
    // path: "a/b" becomes "a%2Fb". The work is done byte by byte, so a character that takes
    // several bytes in UTF-8 becomes several escapes, as "é" becomes "%C3%A9".
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string segment;
    for (const char byte : value) {
        const bool isPlain = kUnreserved.find(byte) != std::string_view::npos;
        segment += isPlain ? std::string(1, byte) : "%" + Text::ToUpper(ToHex(AsBytes({&byte, 1})));
    }
    return segment;
}

/// Why a request must not go to that address; empty when it may.
std::string_view ObjectionTo(const std::string& url) {
    // Tested on the finished address, just before sending, because the login form carries a
    // password and later requests a token. An empty setting fails here too, since the address then
    // starts with "/api".
    if (!url.starts_with("https://")) return "The setting \"portalUrl\" is not an HTTPS address.";
    // No encoding keeps a server from reading these as steps through the path.
    if (Text::Contains(url, "/./") || Text::Contains(url, "/../")) return "An id consists of dots only.";
    return {};
}

std::string Word(bool value) {
    return value ? "true" : "false";
}

}  // namespace

VexoCloudAPI::VexoCloudAPI(std::string url, ThumbnailMaker makeThumbnail)
    : serverUrl(std::move(url)), makeThumbnail(std::move(makeThumbnail)) {
    // Otherwise the slash that opens every endpoint would be doubled.
    if (serverUrl.ends_with('/')) serverUrl.pop_back();
}

VexoCloudAPIAuthResponse VexoCloudAPI::AuthRequest(const std::string& institutionId, const std::string& username,
                                                   const std::string& password, bool forceLogin) const {
    const VexoUser applicant(institutionId, username, /*userId=*/"", /*token=*/"");
    Form form{{"username", username}, {"password", password}, {"force_logging", Word(forceLogin)}};
    return VexoCloudAPIAuthResponse(SendPostRequest(APIEndpointAuthorize, applicant, std::move(form)));
}

VexoCloudAPILogoutResponse VexoCloudAPI::LogoutRequest(const VexoUser& user) const {
    return VexoCloudAPILogoutResponse(SendPostRequest(APIEndpointLogout, user, {}));
}

VexoCloudAPITokenValidationResponse VexoCloudAPI::TokenValidationRequest(const VexoUser& user) const {
    return VexoCloudAPITokenValidationResponse(SendGetRequest(APIEndpointTokenValidation, user));
}

VexoCloudAPIQuestListResponse VexoCloudAPI::GetQuestListRequest(const VexoUser& user) const {
    return VexoCloudAPIQuestListResponse(SendGetRequest(APIEndpointQuestList, user));
}

VexoCloudAPIPostQuestResponse VexoCloudAPI::PostQuestRequest(const VexoUser& user,
                                                             const QuestModel::QuestDTO& record) const {
    // The decoded quest is needed for the picture and the two flags. Name, content and date are
    // taken from the record itself, so the portal gets the stored text and not a newly encoded
    // one.
    const QuestModel::QuestPtr quest = record.DeserializeQuest();
    const Bytes jpeg = Device<GraphicsDevice>().EncodeJpeg(
        makeThumbnail(*quest, kPictureSide, kPictureSide, kPixelsPerTile, 0, kPictureMargin), kJpegQuality);
    // The date goes out in UTC and whole seconds, with the fraction and the "Z" as fixed text:
    // half past twelve UTC ends in "T12:30:00.0000000Z". The JPEG bytes travel as a string, which
    // may hold any byte.
    Form form{{"identifier", record.GetQuestId()},
              {"name", record.GetQuestName()},
              {"content", record.GetQuestData()},
              {"created", record.GetQuestDate().Format("yyyy-MM-dd'T'HH:mm:ss'.0000000Z'", DateTime::Zone::Utc)},
              {"star_requirements", Word(quest->GetRequirements().HasAdvancedRequirements())},
              {"backpack_full", Word(quest->GetInventory().HasAnyItem())},
              {"image", std::string(AsText(jpeg)), "image.jpg", "image/jpeg"}};
    return VexoCloudAPIPostQuestResponse(SendPostRequest(APIEndpointQuestCreate, user, std::move(form)));
}

VexoCloudAPIRemoveQuestResponse VexoCloudAPI::RemoveQuestRequest(const VexoUser& user,
                                                                 const QuestModel::QuestDTO& record) const {
    return VexoCloudAPIRemoveQuestResponse(SendDeleteRequest(APIEndpointQuestRemove, user, record.GetQuestId()));
}

VelkWebResponse VexoCloudAPI::SendPostRequest(std::string_view endpoint, const VexoUser& user, Form form) const {
    return ProcessWebRequest({.url = PrepareEndpointUrl(endpoint, user), .method = "POST", .form = std::move(form)},
                             user.GetToken());
}

VelkWebResponse VexoCloudAPI::SendGetRequest(std::string_view endpoint, const VexoUser& user) const {
    return ProcessWebRequest({.url = PrepareEndpointUrl(endpoint, user)}, user.GetToken());
}

VelkWebResponse VexoCloudAPI::SendDeleteRequest(std::string_view endpoint, const VexoUser& user,
                                                const std::string& questId) const {
    return ProcessWebRequest({.url = PrepareEndpointUrl(endpoint, user, questId), .method = "DELETE"}, user.GetToken());
}

std::string VexoCloudAPI::PrepareEndpointUrl(std::string_view endpoint, const VexoUser& user,
                                             const std::string& questId) const {
    // Values are escaped before they are put in, so one that looks like a placeholder is not
    // filled in by a later step: an institution "{userId}" has already become "%7BuserId%7D". A
    // template without "{questId}" is unaffected by the empty default.
    std::string path = Text::Replace(endpoint, "{institutionId}", AsPathSegment(user.GetInstitutionId()));
    path = Text::Replace(path, "{userId}", AsPathSegment(user.GetUserId()));
    return serverUrl + Text::Replace(path, "{questId}", AsPathSegment(questId));
}

VelkWebResponse VexoCloudAPI::ProcessWebRequest(HttpRequest webRequest, const std::string& token) {
    webRequest.timeoutSeconds = kTimeoutSeconds;
    if (!token.empty()) webRequest.headers.emplace_back("X-CLIENT-TOKEN", token);

    // An objection is reported in the error field of an answer that was never fetched. Send is
    // then skipped, and the caller gets a response rather than an exception.
    VelkWebResponse response{.error = std::string(ObjectionTo(webRequest.url))};
    if (response.error.empty()) response = Device<Network>().Send(webRequest)->Await();
    if (response.IsNetworkError()) Log::Warning("The portal did not answer. " + response.error);
    return response;
}
