#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Utils.h"

/// The best outcome of one level. Only the name and the stars are read back; the rest is a record of the play.
struct LevelResult {
    int sceneIndex = 0;
    std::string levelName;
    /// As `DateTime::ToRegionalText` writes it.
    std::string date;
    std::string solution;
    int markersCount = 0;
    int markersLineCount = 0;
    int starCount = 0;

    bool operator==(const LevelResult&) const = default;
};

struct ModuleResult {
    static constexpr int kStarsPerLevel = 3;

    /// Null for a level that has not been won.
    const LevelResult* Find(std::string_view levelName) const;
    /// Keeps it if it is the level's first result, or has more stars than the one before.
    void Store(const LevelResult& result);

    bool operator==(const ModuleResult&) const = default;

    int moduleNumber = 0;
    /// As it was when the record was made.
    int levelCount = 0;
    bool moduleCompleted = false;
    int starCount = 0;
    /// In the order they were stored.
    std::vector<LevelResult> levelResults;
};

/// How far a player has come. `levelCounts` gives the number of levels of each module of the edition.
struct GameProgress {
    /// The progress of a new player, who has won every level of the first `finishedModules` with that many stars.
    static GameProgress Starting(const std::vector<int>& levelCounts, int finishedModules, int stars);

    void AddMissingModules(const std::vector<int>& levelCounts);
    /// Gives every level before `level` that has no result one without stars.
    void FillBefore(LevelId level, const std::vector<int>& levelCounts, int sceneIndex);

    const ModuleResult* Find(int moduleNumber) const;
    const LevelResult* Find(std::string_view levelName) const;
    /// Throws when there is no such record.
    ModuleResult& Module(int moduleNumber);

    bool operator==(const GameProgress&) const = default;

    std::vector<ModuleResult> moduleResults;
    /// Only files of the older format have it.
    std::optional<std::string> account;
};
