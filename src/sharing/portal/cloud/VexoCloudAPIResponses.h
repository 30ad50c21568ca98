#pragma once

#include "engine/Network.h"
#include "quest/model/storage/QuestDTO.h"

/// A finished exchange with the portal.
using VelkWebResponse = HttpResponse;

class AbstractVexoCloudAPIResponse {
public:
    const VelkWebResponse& GetResponse() const { return webResponse; }

protected:
    explicit AbstractVexoCloudAPIResponse(VelkWebResponse webResponse) : webResponse(std::move(webResponse)) {}

    VelkWebResponse webResponse;
};

/// The reply to a request that has one way to succeed.
template <int kSuccessCode>
class VexoCloudAPIPlainResponse : public AbstractVexoCloudAPIResponse {
public:
    enum class Status { OK, UnknownError, NetworkError };

    explicit VexoCloudAPIPlainResponse(VelkWebResponse response) : AbstractVexoCloudAPIResponse(std::move(response)) {}

    Status GetStatus() const {
        if (webResponse.IsNetworkError()) return Status::NetworkError;
        return webResponse.status == kSuccessCode ? Status::OK : Status::UnknownError;
    }
};

using VexoCloudAPILogoutResponse = VexoCloudAPIPlainResponse<200>;
using VexoCloudAPIPostQuestResponse = VexoCloudAPIPlainResponse<201>;
using VexoCloudAPIRemoveQuestResponse = VexoCloudAPIPlainResponse<204>;

class VexoCloudAPIQuestListResponse : public VexoCloudAPIPlainResponse<200> {
public:
    /// Throws when a successful reply is not a list of quests.
    explicit VexoCloudAPIQuestListResponse(VelkWebResponse response);

    const std::vector<QuestModel::QuestDTO>& GetQuestEntities() const { return questEntities; }

private:
    std::vector<QuestModel::QuestDTO> questEntities;
};

class VexoCloudAPIAuthResponse : public AbstractVexoCloudAPIResponse {
public:
    enum class Status { OK, AccountNotFound, InvalidCredentials, LoggedOnAnotherDevice, UnknownError, NetworkError };

    /// Throws when a successful reply lacks the token or the user's id.
    explicit VexoCloudAPIAuthResponse(VelkWebResponse response);

    Status GetStatus() const;
    const std::string& GetToken() const { return token; }
    const std::string& GetUserIdentifier() const { return identifier; }

private:
    std::string token;
    std::string identifier;
};

class VexoCloudAPITokenValidationResponse : public AbstractVexoCloudAPIResponse {
public:
    enum class Status { OK, AccountBlocked, AccountRemoved, LoggedOnAnotherDevice, UnknownError, NetworkError };

    explicit VexoCloudAPITokenValidationResponse(VelkWebResponse response);

    Status GetStatus() const;

private:
    /// The body's "code"; empty when it has none.
    std::string code;
};
