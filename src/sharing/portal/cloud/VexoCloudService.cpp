/*
 * Manages the portal login and ties it to the local quest library. The current user is the state
 * that nearly everything here shares: LoadUser restores it at the start, and SetAndSaveUser
 * replaces it in memory and in storage together. A portal login gets a token, then the quest list,
 * then hands the library over, and saves the user last. Afterwards the service validates the
 * token, tells whether a synchronisation is due, and drops the login when the library no longer
 * fits it.
 */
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
#include "sharing/portal/cloud/LibraryHandover.h"
#include "sharing/portal/cloud/VexoCloudQuestRepository.h"

namespace {

/// Names both the record among the preferences and the token among the credentials.
constexpr const char* kUserKey = "VexoUser";
constexpr const char* kOfflineInstitution = "Harnel";
constexpr const char* kNoUserToValidate = "User has to be logged in to validate token";

// The line break keeps "ab" with "c" apart from "a" with "bc". The first 16 hex digits serve as
// the account's name in the library's notes and in the names of files put aside, so any change to
// this formula makes existing libraries look like another account's.
std::string AccountOf(const VexoUser& user) {
    return VexoCloudService::GetSHA256Hash(user.GetInstitutionId() + '\n' + user.GetUserId()).substr(0, 16);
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
    // A record that brings its own token is used as it is, and the offline user needs none. For
    // the others the token comes from the credential store.
    if (!user->GetToken().empty() || user->IsSpecialOfflineUser()) return;

    if (const std::optional<std::string> token = Device<CredentialStore>().Read(kUserKey)) {
        user->SetToken(*token);
    } else {
        // Without a token no request could be made in this user's name. The login is dropped in
        // memory only; the stored record stays.
        user.reset();
    }
}

void VexoCloudService::SetAndSaveUser(std::optional<VexoUser> newUser) {
    // Must be read before `user` is overwritten, since it tells whether the store holds a token to
    // erase.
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
    // Cleared first, so that a failed or offline login does not report the hand-over of an earlier
    // one.
    lastHandover = {};
    // Decided before the network is looked at, so this account can log in without a connection. It
    // leaves the library alone and has no token.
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
    // The list is fetched before anything local changes, so a failure here leaves both the library
    // and the previous user as they were.
    const VexoCloudAPIQuestListResponse list = cloudAPI.GetQuestListRequest(newUser);
    if (list.GetStatus() != VexoCloudAPIQuestListResponse::Status::OK) return LoginResult::UnknownError;

    lastHandover = HandOverLibrary(*localQuestRepository, AccountOf(newUser), list.GetQuestEntities());
    // Set after the hand-over has written the library, or that write could itself look like a
    // change still to be uploaded. If library and portal differ, the date is withdrawn again,
    // because IsRepositorySyncRequired judges by it.
    newUser.UpdateLastQuestSyncDate();
    if (lastHandover.isAheadOfPortal) newUser.ForgetLastQuestSync();
    SetAndSaveUser(std::move(newUser));
    return LoginResult::Success;
}

VexoCloudService::LogoutResult VexoCloudService::Logout(bool allowInOffline, bool forceOfflineLogout) {
    // The test for a user must come first, as the next one dereferences it. The network is asked
    // about only if nothing before has decided.
    const bool staysLocal =
        !user || user->IsSpecialOfflineUser() || forceOfflineLogout || (allowInOffline && !HasInternetAccess());
    // The portal's answer is not looked at: the local login ends whatever it says.
    if (!staysLocal) cloudAPI.LogoutRequest(*user);
    SetAndSaveUser(std::nullopt);
    return LogoutResult::Success;
}

VexoCloudService::TokenValidationResult VexoCloudService::ValidateUserToken() {
    using enum TokenValidationResult;
    if (!user) throw std::logic_error(kNoUserToValidate);
    if (user->IsSpecialOfflineUser()) return Success;
    // Without a connection, the user's own record decides whether the last validation still
    // suffices.
    if (!HasInternetAccess()) return user->IsTokenOnlineValidationRequired() ? OnlineValidationRequired : Success;

    using Status = VexoCloudAPITokenValidationResponse::Status;
    switch (cloudAPI.TokenValidationRequest(*user).GetStatus()) {
        case Status::OK:
            // Only a confirmed token renews the date. The other results leave the user logged in,
            // and what follows from them is up to the caller.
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

// Returns true when it has ended the login. The library is checked for being missing, then for new
// damage, then for belonging to someone else, and the first that applies is logged as the reason.
bool VexoCloudService::ForgetUserUnlessLibraryIsTheirs() {
    if (!user || user->IsSpecialOfflineUser()) return false;
    const bool isLost = !Files::Exists(localQuestRepository->GetFullFilename());
    // A library from before its account was noted in it, or whose note a damage took, is that of the user who is
    // still logged in, and must not go to whoever logs in next.
    if (!isLost && OwnerOf(*localQuestRepository).empty()) {
        QuestModel::QuestLibraryDocument::Notes notes = localQuestRepository->GetNotes();
        notes.account = AccountOf(*user);
        Log::Guarded([&] { localQuestRepository->Annotate(std::move(notes)); });
    }
    const auto& salvage = localQuestRepository->GetSalvage();
    const char* reason = nullptr;
    if (isLost) {
        reason = "The quest library is missing";
    } else if (salvage && salvage->damagedFileKeptAs != damageSeen) {
        // Remembered by the name of the kept file, so one damage ends the login once. After the
        // next login the same salvage is still there, but no longer counts.
        damageSeen = salvage->damagedFileKeptAs;
        reason = "The quest library was damaged";
    } else if (const std::string owner = OwnerOf(*localQuestRepository); !owner.empty() && owner != AccountOf(*user)) {
        reason = "The quest library is another account's";
    } else {
        return false;
    }
    Log::Warning(Text::Format("{0}; logging in again will fetch the quests from the portal.", reason));
    // Ends the login on this device only; no logout request is sent.
    SetAndSaveUser(std::nullopt);
    return true;
}

// Hands out each damage once. It has its own marker, apart from `damageSeen`, so the telling does
// not depend on whether the damage has already ended a login.
std::optional<QuestModel::XMLFileQuestRepository::Salvage> VexoCloudService::TakeUntoldDamage() {
    const auto& salvage = localQuestRepository->GetSalvage();
    if (!salvage || salvage->damagedFileKeptAs == damageTold) return std::nullopt;
    damageTold = salvage->damagedFileKeptAs;
    return salvage;
}

bool VexoCloudService::IsRepositorySyncRequired() const {
    // Equal dates need no synchronisation; the library must be strictly newer.
    return user && !user->IsSpecialOfflineUser() &&
           localQuestRepository->GetLastModificationDate() > user->GetLastQuestSyncDate();
}

std::unique_ptr<VexoCloudQuestRepository> VexoCloudService::GetRemoteQuestRepository() const {
    if (!user) throw std::logic_error(kNoUserToValidate);
    // The repository gets a copy of the user, so later changes to the login do not reach it, but
    // it refers to this service's `cloudAPI` and must not outlive the service.
    auto remote = std::make_unique<VexoCloudQuestRepository>(*user, cloudAPI);
    remote->Initialize();
    return remote;
}

void VexoCloudService::MarkAsSynced() {
    if (!user) throw std::logic_error("User has to be logged in to mark sync");
    user->UpdateLastQuestSyncDate();
    // Passes a copy, so `user` is still intact when SetAndSaveUser looks at its old token.
    SetAndSaveUser(user);
}
