#pragma once

#include "shell/accounts/UserData.h"
#include "shell/framework/Singleton.h"

/// Keeps the data of the player in play, answers what is open and what is won, and writes every change to the file.
/// Modules count from 1, and levels go by their scene names.
class ResultsManager : public Corvel::Singleton<ResultsManager> {
public:
    // When the file cannot be read, these two tell the player, change nothing and return false.

    /// Teacher mode follows the account.
    bool LoadResultsForAccount(const std::string& accountName);
    /// Teacher mode stays as it is.
    bool switchAccount(const std::string& name);

    // These three make the new data current, and throw a `FileError` when it cannot be written.

    /// The first `modules` are finished without stars; the teacher's first ten with all of them.
    /// `enlist` runs once the file is there. If it throws, the file goes again and the current data stays.
    void CreateAccountProgressFile(const std::string& accountName, int modules,
                                   const std::function<void()>& enlist = {});
    void CreateProgressFile(const std::string& accountName, int modules, bool allstars,
                            const std::function<void()>& enlist = {});
    void ResetProgressForAccount(const std::string& accountName);

    /// The stars of each level, in level order.
    std::vector<int> GetLevelResultsForModuleNumber(int moduleNumber) const;
    int GetStarCountForLevel(const std::string& levelName) const;
    /// Every module before it is finished.
    bool IsModuleActive(int moduleNumber) const;
    /// It is the one to play next.
    bool IsLastActiveModule(int moduleNumber) const;
    bool IsModuleFinished(int moduleNumber) const;
    /// Finished, with every star.
    bool IsFullFinished(int moduleNumber) const;
    bool IsLevelActive(const std::string& levelName) const;

    /// Keeps the better of this result and the stored one. A teacher who plays for a pupil also passes the levels
    /// before it.
    void SaveNewLevelResult(const LevelResult& levelResult);
    /// When the file cannot be written the player is told, and the data holds for this run. Until a player is loaded
    /// there is no file, and nothing is written.
    void Save();

    /// Whose data is loaded.
    std::string currentAccountName;
    UserData udata;
    /// Its length is the number of modules.
    std::vector<int> LevelCountInModules;
    bool TeacherMode = false;

private:
    void OnAwake() override;
    void MakeCurrent(const std::string& accountName, std::string file, UserData data);
    bool IsPrerequisiteMet(const std::string& levelName) const;

    std::string path;
};
