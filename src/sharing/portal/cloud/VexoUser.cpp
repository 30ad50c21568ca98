/*
 * Turns a portal user into a JSON record and back, and decides when that user's token must be
 * checked online again. FromRecord reads what ToRecord writes. ToRecord leaves the token out, so a
 * user read back from its output has an empty one until SetToken is called.
 */
#include "sharing/portal/cloud/VexoUser.h"

#include "base/Json.h"
#include "base/Settings.h"
#include "sharing/portal/cloud/VexoCloudService.h"

using enum DateTime::Zone;

// The user name comes before the user id, and all four are strings, so swapped arguments would
// still compile.
VexoUser::VexoUser(std::string institutionId, std::string username, std::string userId, std::string token)
    : institutionId(std::move(institutionId)),
      userId(std::move(userId)),
      username(std::move(username)),
      token(std::move(token)) {}

std::optional<VexoUser> VexoUser::FromRecord(const std::string& json) {
    try {
        const Json record = ParseJson(json);
        VexoUser user(record.at("institutionId"), record.at("username"), record.at("userId"),
                      record.value("token", ""));
        // The constructor has set both dates to now. A date the record lacks becomes tick 0
        // instead, so it counts as long past.
        user.lastQuestSync = DateTime::FromTicks(record.value("lastQuestSync", std::int64_t(0)), Utc);
        user.tokenLastValidation = DateTime::FromTicks(record.value("tokenLastValidation", std::int64_t(0)), Utc);
        return user;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const Markup::Refusal&) {
        return std::nullopt;
    }
}

std::string VexoUser::ToRecord() const {
    const Json record{{"institutionId", institutionId},
                      {"userId", userId},
                      {"username", username},
                      {"lastQuestSync", lastQuestSync.ToTicks(Utc)},
                      {"tokenLastValidation", tokenLastValidation.ToTicks(Utc)}};
    return record.dump();
}

bool VexoUser::IsTokenOnlineValidationRequired() const {
    // The limit is 1,814,400 seconds: 22 days without a check (1,900,800) are too many, exactly 21
    // are not.
    return !IsSpecialOfflineUser() && GetTimeFromLastTokenValidation() > GetTokenOfflineMaxLifetime();
}

bool VexoUser::IsSpecialOfflineUser() const {
    return VexoCloudService::GetSHA256Hash(institutionId + username + userId + token) ==
           Settings::Get("offlineUserDigest");
}
