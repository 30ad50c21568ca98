#include "sharing/portal/cloud/VexoCloudService.h"

#include <algorithm>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Credentials.h"
#include "engine/Engine.h"
#include "engine/Network.h"
#include "engine/Preferences.h"
#include "quest/model/storage/QuestLibraryDocument.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "sharing/portal/cloud/VexoCloudQuestRepository.h"

namespace {

using QuestModel::QuestDTO;

/// Names both the record among the preferences and the token among the credentials.
constexpr const char* kUserKey = "VexoUser";
constexpr const char* kOfflineInstitution = "Harnel";
constexpr const char* kNoUserToValidate = "User has to be logged in to validate token";

/// The account whose quests the library holds; the key is missing until a portal login.
constexpr const char* kLibraryOwnerKey = "QuestLibraryAccount";
/// Another device's clock may run a little ahead, but not by this much.
constexpr int kMostDaysAhead = 1;

std::string AccountOf(const VexoUser& user) {
    return VexoCloudService::GetSHA256Hash(user.GetInstitutionId() + '\n' + user.GetUserId()).substr(0, 16);
}

/// The portal keeps no programs, so a record with one always holds more than the portal's copy.
bool HoldsMoreThan(const QuestDTO& local, const QuestDTO& copy) {
    return (local.GetQuestCode() && !local.GetQuestCode()->empty()) || local.GetQuestData() != copy.GetQuestData();
}

/// As the portal keeps it, in whole seconds.
std::int64_t DateOf(const QuestDTO& record) {
    return record.GetQuestDate().ToTicks();
}

struct Merged {
    std::vector<QuestDTO> library;
    /// Some record is not on the portal as it stands here.
    bool isAheadOfPortal = false;
    /// Some record gave way to a newer copy from the portal.
    bool dropsLocalWork = false;
};

/// The portal's list, and every record of ours that it lacks or has only in an older form. A copy that claims to be
/// from the future is no newer than ours.
Merged Merge(std::vector<QuestDTO> portal, const std::vector<QuestDTO>& ours) {
    const std::int64_t latest = DateTime::Now().AddDays(kMostDaysAhead).ToTicks();
    Merged merged{std::move(portal)};
    for (const QuestDTO& record : ours) {
        const auto copy = std::ranges::find(merged.library, record.GetQuestId(), &QuestDTO::GetQuestId);
        if (copy == merged.library.end()) {
            merged.library.push_back(record);
            merged.isAheadOfPortal = true;
        } else if (DateOf(*copy) <= DateOf(record) || DateOf(*copy) > latest) {
            merged.isAheadOfPortal |= DateOf(*copy) != DateOf(record);
            *copy = record;
        } else {
            merged.dropsLocalWork |= HoldsMoreThan(record, *copy);
        }
    }
    return merged;
}

std::vector<QuestDTO> ReadLibrary(const std::string& path) {
    if (!Files::Exists(path)) return {};
    try {
        return QuestModel::QuestLibraryDocument::Parse(Files::Read(path)).records;
    } catch (const std::exception& exception) {
        Log::Error(Text::Format("{0} cannot be read, and is kept as {1}. {2}", path, Files::MoveAside(path),
                                exception.what()));
        return {};
    }
}

}  // namespace

VexoCloudService::VexoCloudService(std::shared_ptr<QuestModel::XMLFileQuestRepository> localQuestRepository,
                                   VexoCloudAPI::ThumbnailMaker makeThumbnail)
    : cloudAPI(Settings::Get("portalUrl"), std::move(makeThumbnail)),
      localQuestRepository(std::move(localQuestRepository)) {
    LoadUser();
}

std::string VexoCloudService::GetSHA256Hash(std::string_view input) {
    return ToHex(Sha256(AsBytes(input)));
}

void VexoCloudService::LoadUser() {
    if (!Preferences::Has(kUserKey)) return;
    user = VexoUser::FromRecord(Preferences::GetString(kUserKey));
    if (!user) return Log::Warning("The stored portal user cannot be read, so nobody is logged in.");
    // A library from before its owner was noted is that of the user who is still logged in.
    if (!user->IsSpecialOfflineUser() && !Preferences::Has(kLibraryOwnerKey)) {
        Preferences::SetString(kLibraryOwnerKey, AccountOf(*user));
    }
    if (!user->GetToken().empty() || user->IsSpecialOfflineUser()) return;

    if (const std::optional<std::string> token = Device<CredentialStore>().Read(kUserKey)) {
        user->SetToken(*token);
    } else {
        user.reset();
    }
}

void VexoCloudService::SetAndSaveUser(std::optional<VexoUser> newUser) {
    const bool hadToken = user && !user->GetToken().empty();
    user = std::move(newUser);
    if (user && !user->GetToken().empty()) {
        Device<CredentialStore>().Write(kUserKey, user->GetToken());
    } else if (hadToken) {
        Device<CredentialStore>().Erase(kUserKey);
    }
    if (user) {
        Preferences::SetString(kUserKey, user->ToRecord());
    } else {
        Preferences::Delete(kUserKey);
    }
    Preferences::Save();
}

VexoCloudService::LoginResult VexoCloudService::Login(const VexoAuthData& authData, bool forceLogin) {
    const auto& [institutionId, username, password] = authData;
    if (GetSHA256Hash(institutionId + username + password) == Settings::Get("offlineAccountDigest")) {
        SetAndSaveUser(VexoUser(kOfflineInstitution, username, username, ""));
        return LoginResult::Success;
    }
    if (!HasInternetAccess()) return LoginResult::NetworkFailure;

    const VexoCloudAPIAuthResponse response = cloudAPI.AuthRequest(institutionId, username, password, forceLogin);
    using Status = VexoCloudAPIAuthResponse::Status;
    switch (response.GetStatus()) {
        case Status::OK:
            return AdoptPortalUser({institutionId, username, response.GetUserIdentifier(), response.GetToken()});
        case Status::AccountNotFound:
        case Status::InvalidCredentials: return LoginResult::InvalidCredentials;
        case Status::LoggedOnAnotherDevice: return LoginResult::LoggedInOnAnotherDevice;
        default: return LoginResult::UnknownError;
    }
}

VexoCloudService::LoginResult VexoCloudService::AdoptPortalUser(VexoUser newUser) {
    const VexoCloudAPIQuestListResponse list = cloudAPI.GetQuestListRequest(newUser);
    if (list.GetStatus() != VexoCloudAPIQuestListResponse::Status::OK) return LoginResult::UnknownError;

    const std::string account = AccountOf(newUser);
    const Merged merged = Merge(list.GetQuestEntities(), TakeLibraryFor(account));
    if (merged.dropsLocalWork) localQuestRepository->BackUp();
    localQuestRepository->Initialize(merged.library);
    // Only now that the library holds them.
    Files::Remove(AsidePathOf(account));
    Preferences::SetString(kLibraryOwnerKey, account);

    newUser.UpdateLastQuestSyncDate();
    if (merged.isAheadOfPortal) newUser.ForgetLastQuestSync();
    SetAndSaveUser(std::move(newUser));
    return LoginResult::Success;
}

std::vector<QuestDTO> VexoCloudService::TakeLibraryFor(const std::string& account) {
    questsPutAside = 0;
    std::vector<QuestDTO> ours = ReadLibrary(AsidePathOf(account));
    const std::vector<QuestDTO>& library = localQuestRepository->GetRecords();
    // A library that no portal account has had yet was made on this computer, by whoever now logs in.
    const std::string owner = Preferences::GetString(kLibraryOwnerKey);
    if (owner.empty() || owner == account) {
        ours.insert(ours.end(), library.begin(), library.end());
    } else if (!library.empty()) {
        const std::string aside = AsidePathOf(owner);
        std::vector<QuestDTO> kept = ReadLibrary(aside);
        kept.insert(kept.end(), library.begin(), library.end());
        Files::Write(aside, QuestModel::QuestLibraryDocument{DateTime::Now().ToTicks(), kept}.AsXML());
        questsPutAside = int(library.size());
        Log::Info(Text::Format("{0} quests of another account were put aside in {1}", questsPutAside, aside));
    }
    return ours;
}

std::string VexoCloudService::AsidePathOf(const std::string& account) const {
    return localQuestRepository->GetFullFilename() + ".aside-" + account;
}

VexoCloudService::LogoutResult VexoCloudService::Logout(bool allowInOffline, bool forceOfflineLogout) {
    const bool staysLocal =
        !user || user->IsSpecialOfflineUser() || forceOfflineLogout || (allowInOffline && !HasInternetAccess());
    if (!staysLocal) cloudAPI.LogoutRequest(*user);
    SetAndSaveUser(std::nullopt);
    return LogoutResult::Success;
}

VexoCloudService::TokenValidationResult VexoCloudService::ValidateUserToken() {
    using enum TokenValidationResult;
    if (!user) throw std::logic_error(kNoUserToValidate);
    if (user->IsSpecialOfflineUser()) return Success;
    if (!HasInternetAccess()) return user->IsTokenOnlineValidationRequired() ? OnlineValidationRequired : Success;

    using Status = VexoCloudAPITokenValidationResponse::Status;
    switch (cloudAPI.TokenValidationRequest(*user).GetStatus()) {
        case Status::OK:
            user->UpdateTokenLastValidationDate();
            SetAndSaveUser(user);
            return Success;
        case Status::AccountBlocked: return AccountBlocked;
        case Status::AccountRemoved: return AccountRemoved;
        case Status::LoggedOnAnotherDevice: return LoggedInOnAnotherDevice;
        default: return UnknownError;
    }
}

bool VexoCloudService::HasInternetAccess() const {
    return Device<Network>().IsReachable();
}

bool VexoCloudService::ForgetUserIfLibraryIsLost() {
    if (!user || user->IsSpecialOfflineUser() || Files::Exists(localQuestRepository->GetFullFilename())) return false;
    Log::Warning("The quest library is missing; logging in again will fetch it from the portal.");
    SetAndSaveUser(std::nullopt);
    return true;
}

bool VexoCloudService::IsRepositorySyncRequired() const {
    return user && !user->IsSpecialOfflineUser() &&
           localQuestRepository->GetLastModificationDate() > user->GetLastQuestSyncDate();
}

std::unique_ptr<VexoCloudQuestRepository> VexoCloudService::GetRemoteQuestRepository() const {
    if (!user) throw std::logic_error(kNoUserToValidate);
    auto remote = std::make_unique<VexoCloudQuestRepository>(*user, cloudAPI);
    remote->Initialize();
    return remote;
}

void VexoCloudService::MarkAsSynced() {
    if (!user) throw std::logic_error("User has to be logged in to mark sync");
    user->UpdateLastQuestSyncDate();
    SetAndSaveUser(user);
}
