#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sharing/portal/cloud/LibraryHandover.h"
#include "sharing/portal/cloud/VexoCloudAPI.h"
#include "sharing/portal/cloud/VexoUser.h"

class VexoCloudQuestRepository;

/// Knows who is logged in to the portal, across runs. Whatever asks the portal blocks until it has answered.
class VexoCloudService {
public:
    struct VexoAuthData {
        std::string institutionId;
        std::string username;
        std::string password;

        bool operator==(const VexoAuthData&) const = default;
    };

    enum class LoginResult { Success, NetworkFailure, InvalidCredentials, LoggedInOnAnotherDevice, UnknownError };
    enum class LogoutResult { Success, NetworkFailure };
    enum class TokenValidationResult {
        Success,
        AccountBlocked,
        AccountRemoved,
        LoggedInOnAnotherDevice,
        OnlineValidationRequired,
        UnknownError
    };

    VexoCloudService(std::shared_ptr<QuestModel::XMLFileQuestRepository> localQuestRepository,
                     VexoCloudAPI::ThumbnailMaker makeThumbnail);

    static std::string GetSHA256Hash(std::string_view input);

    /// A login at the portal fills the library with the portal's quests. Those of the same account that the portal
    /// lacks, or has in an older form, stay and go up at the next synchronisation. Another account's are put aside
    /// until that account logs in here again. Throws, with nobody logged in, when a reply makes no sense or the library
    /// cannot be written.
    LoginResult Login(const VexoAuthData& authData, bool forceLogin);
    /// What the last login did to the library.
    const LibraryHandover& GetLastHandover() const { return lastHandover; }
    /// Forgets the user whatever the portal says. With `forceOfflineLogout` the portal is not even told.
    LogoutResult Logout(bool allowInOffline, bool forceOfflineLogout);
    TokenValidationResult ValidateUserToken();

    bool IsLoggedIn() const { return user.has_value(); }
    const std::optional<VexoUser>& GetUser() const { return user; }
    void SetAndSaveUser(std::optional<VexoUser> newUser);
    /// Whether any network is up. The portal is not asked.
    bool HasInternetAccess() const;

    /// Without its file the library is empty, a damaged file may have held more than came back, and another account's
    /// library is not this user's: a synchronisation would delete on the portal what the library lacks. This forgets
    /// the user then, whose next login brings the quests back, and tells whether it did.
    bool ForgetUserUnlessLibraryIsTheirs();
    /// What came back of a damaged library that nobody has been told of yet. Each damage is given once.
    std::optional<QuestModel::XMLFileQuestRepository::Salvage> TakeUntoldDamage();
    bool IsRepositorySyncRequired() const;
    /// A new one, with the portal's list loaded.
    std::unique_ptr<VexoCloudQuestRepository> GetRemoteQuestRepository() const;
    void MarkAsSynced();

private:
    void LoadUser();
    LoginResult AdoptPortalUser(VexoUser newUser);

    std::optional<VexoUser> user;
    VexoCloudAPI cloudAPI;
    std::shared_ptr<QuestModel::XMLFileQuestRepository> localQuestRepository;
    LibraryHandover lastHandover;
    /// The damaged library that has already ended a login, and the one that has been told of.
    std::string damageSeen;
    std::string damageTold;
};
