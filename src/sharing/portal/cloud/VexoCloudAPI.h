#pragma once

#include <functional>

#include "engine/draw/Bitmap.h"
#include "sharing/portal/cloud/VexoCloudAPIResponses.h"

class VexoUser;

/// The client of the portal's REST interface. Every request blocks until it is answered or a minute has passed; a
/// failure of the network or an unwelcome HTTP status is the response's status, not an exception.
class VexoCloudAPI {
public:
    /// Draws the picture that is uploaded with a quest. The sizes are in pixels.
    using ThumbnailMaker = std::function<Bitmap(const QuestModel::Quest& quest, int maxInnerWidth, int maxInnerHeight,
                                                int maxPixelsPerTile, int borderSize, int outerMarginSize)>;

    /// `serverUrl` is an HTTPS origin. To any other, nothing is sent.
    VexoCloudAPI(std::string serverUrl, ThumbnailMaker makeThumbnail);

    VexoCloudAPIAuthResponse AuthRequest(const std::string& institutionId, const std::string& username,
                                         const std::string& password, bool forceLogin) const;
    VexoCloudAPILogoutResponse LogoutRequest(const VexoUser& user) const;
    VexoCloudAPITokenValidationResponse TokenValidationRequest(const VexoUser& user) const;
    VexoCloudAPIQuestListResponse GetQuestListRequest(const VexoUser& user) const;
    /// Throws, before anything is sent, for a record that does not decode.
    VexoCloudAPIPostQuestResponse PostQuestRequest(const VexoUser& user, const QuestModel::QuestDTO& record) const;
    VexoCloudAPIRemoveQuestResponse RemoveQuestRequest(const VexoUser& user, const QuestModel::QuestDTO& record) const;

private:
    using Form = std::vector<HttpRequest::FormPart>;

    VelkWebResponse SendPostRequest(std::string_view endpoint, const VexoUser& user, Form form) const;
    VelkWebResponse SendGetRequest(std::string_view endpoint, const VexoUser& user) const;
    VelkWebResponse SendDeleteRequest(std::string_view endpoint, const VexoUser& user,
                                      const std::string& questId) const;
    std::string PrepareEndpointUrl(std::string_view endpoint, const VexoUser& user,
                                   const std::string& questId = "") const;
    static VelkWebResponse ProcessWebRequest(HttpRequest webRequest, const std::string& token);

    std::string serverUrl;
    ThumbnailMaker makeThumbnail;
};
