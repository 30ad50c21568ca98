#pragma once

#include <array>

#include "shell/accounts/GameProgress.h"

/// All that the game keeps about one player: the content of that player's file.
struct UserData {
    struct UserPreference {
        std::string key;
        int value = 0;

        bool operator==(const UserPreference&) const = default;
    };

    /// The preferences that every new file holds, in its order.
    static const std::array<const char*, 40> userRegistryKeys;

    static UserData CreateEmptyUserData();
    /// Converts a file of the older format, which held only the progress. Throws a `FileError`.
    static UserData Load(const std::string& path, const std::string& accountName);
    void Save(const std::string& path) const;
    /// Whether the file can be read as a player's, of either format, without converting it.
    static bool IsPlayerFile(const std::string& path);

    /// Where a conversion keeps the old file.
    static std::string BackupPathOf(const std::string& path) { return path + ".backup"; }
    /// Removes what the older format kept about that player in the device's preferences.
    static void DeleteOldPreferences(const std::string& accountName);

    /// A key that the data lacks reads as its default.
    int GetPreference(std::string_view key) const;
    void SetPreference(std::string_view key, int value);

    bool operator==(const UserData&) const = default;

    std::vector<UserPreference> userPrefs;
    GameProgress gameProgress;
    bool teacherUser = false;
};
