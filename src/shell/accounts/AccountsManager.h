#pragma once

#include <optional>

#include "engine/text/Localization.h"
#include "shell/accounts/Accounts.h"
#include "shell/framework/Singleton.h"

/// Makes, chooses and deletes the players of this device, and knows the teacher among them. When a file cannot be read
/// or written, it tells the player and leaves things as they were.
class AccountsManager : public Corvel::Singleton<AccountsManager> {
public:
    /// Sorted by the names that they are shown with.
    const Accounts& GetAccounts();
    /// The teacher's is translated.
    static std::string ShownName(const std::string& accountName);
    /// Where that player's data lies. Throws a `FileError` for an unknown player, or a file that must not be used.
    std::string PathOf(const std::string& accountName) const;

    /// The first `modules` count as finished. The name is not checked here: see `CheckAccountName`.
    bool CreateNewAccount(const std::string& name, int modules);
    /// Loads the player's data, and opens the intro or, after the first time, the world map.
    void ChooseAccount(const std::string& name);
    void SetAccountNameToDelete(std::string accountName) { accountNameToDelete = std::move(accountName); }
    void DeleteAccount();

    bool CheckIfNameIsAvailable(const std::string& name) const;
    static bool CheckIfStringEqualsToTeacherNameInAnyLanguage(const std::string& input, bool trim = true);
    std::optional<std::string> GetTeacherAccountNameInLanguageItWasCreated() const;
    static std::string TrimSecondPartOfAccountString(const std::string& input);
    /// What must be typed after the teacher's name to make that account. Never log it.
    static std::string secondPartOfPassword();

    /// Reads the list of players of the data folder, as at the start, and tells the player when it cannot.
    void ReadList();

    /// What the list of players says while it is empty: that nobody has been made yet, or that the players' folder
    /// could not be read.
    Caption WhyNobodyIsHere() const;

    /// The player who was chosen last. In teacher mode it stays the teacher, whoever's progress is shown.
    std::string currentAccountName;
    /// A player was made or deleted.
    Event<> onAccountsChanged;

private:
    void OnStart() override;
    /// From the players' own files, when the list is lost. Returns whether every player's file could be read.
    bool RebuildList();
    void SaveList(Accounts changed);
    void AddAccount(const Account& account, int modules);
    void RemoveAccount(const Account& account);

    std::string rootFolder;
    std::string path;
    Accounts accounts;
    /// The file at `path` could not be read, and must be moved aside before a list is written there.
    bool isListUnreadable = false;
    bool isFolderUnreadable = false;
    std::string accountNameToDelete;
};
