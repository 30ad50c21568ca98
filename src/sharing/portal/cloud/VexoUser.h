#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"

/// The teacher who is logged in to the portal.
class VexoUser {
public:
    /// Both dates are now.
    VexoUser(std::string institutionId, std::string username, std::string userId, std::string token);

    /// Nothing when the text is not such a record. It has a token only if the record carries one.
    static std::optional<VexoUser> FromRecord(const std::string& json);
    /// JSON, without the token.
    std::string ToRecord() const;

    const std::string& GetInstitutionId() const { return institutionId; }
    const std::string& GetUsername() const { return username; }
    const std::string& GetUserId() const { return userId; }
    const std::string& GetToken() const { return token; }
    void SetToken(std::string value) { token = std::move(value); }

    DateTime GetLastQuestSyncDate() const { return lastQuestSync; }
    void UpdateLastQuestSyncDate() { lastQuestSync = DateTime::Now(); }
    /// So that the next synchronisation is due, whatever the library's date.
    void ForgetLastQuestSync() { lastQuestSync = DateTime::FromTicks(0, DateTime::Zone::Utc); }
    void UpdateTokenLastValidationDate() { tokenLastValidation = DateTime::Now(); }

    // Both in seconds.
    double GetTimeFromLastTokenValidation() const { return DateTime::Now().SecondsSince(tokenLastValidation); }
    static constexpr double GetTokenOfflineMaxLifetime() { return 21 * 24 * 60 * 60; }

    bool IsTokenOnlineValidationRequired() const;
    /// The user of the offline account, who never talks to the portal.
    bool IsSpecialOfflineUser() const;

private:
    std::string institutionId;
    std::string userId;
    std::string username;
    std::string token;
    DateTime lastQuestSync = DateTime::Now();
    DateTime tokenLastValidation = DateTime::Now();
};
