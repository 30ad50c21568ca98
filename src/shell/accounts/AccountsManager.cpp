/*
 * Keeps the list of players in memory in step with its file and with one data file for each
 * player. ReadList fills it at the start, and makes it again from the players' files when it
 * cannot be read. Creating and deleting both end in SaveList, which writes the file before it
 * takes over the new list. Deleting takes two calls: SetAccountNameToDelete marks a player, and
 * DeleteAccount removes the marked one. Choosing a player loads the data through ResultsManager,
 * then hands over to LoadingSceneManager.
 */
#include "shell/accounts/AccountsManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"
#include "shell/map/WorldButtons.h"
#include "terms/Common.h"
#include "terms/Error.h"
#include "terms/MainMenu.h"

namespace {

constexpr const char* kIntroPlayed = "IntroPlayed";

void MoveAsideIfPresent(const std::string& path, std::string_view label) {
    if (Files::Exists(path)) Log::Warning(path + " was moved to " + Files::MoveAside(path, label));
}

}  // namespace

void AccountsManager::OnStart() {
    Singleton::OnStart();
    ReadList();
}

void AccountsManager::ReadList() {
    rootFolder = Engine::Current().dataFolder;
    path = Files::Join(rootFolder, Accounts::kFileName);
    accounts = {};
    isListUnreadable = false;
    isFolderUnreadable = false;
    if (!Files::IsReadableFolder(rootFolder)) {
        // Another user's folder looks empty to us: nobody must think that the players are gone.
        Log::Error(rootFolder + " cannot be read");
        // Must be set before the box is shown, since WhyNobodyIsHere picks its text by it.
        isFolderUnreadable = true;
        ShowErrorBox(WhyNobodyIsHere());
        return;
    }
    // No list is the normal state before the first player is made, so nothing is reported.
    if (!Files::Exists(path)) return;
    if (Log::Guarded([&] { accounts = Accounts::Load(path); })) return;
    // Set before the list is rebuilt, so that SaveList moves the damaged file aside instead of
    // writing over it.
    isListUnreadable = true;
    if (!RebuildList()) ShowErrorBox(ScriptTerms::Error::CannotReadPlayers);
}

Caption AccountsManager::WhyNobodyIsHere() const {
    if (!isFolderUnreadable) return ScriptTerms::MainMenu::NoPlayersYet;
    return NamingPaths(ScriptTerms::Error::CannotOpenPlayers, {{"{folder}", rootFolder}});
}

bool AccountsManager::RebuildList() {
    Accounts found;
    bool isWhole = true;
    for (const std::string& name : Files::List(rootFolder)) {
        if (!name.ends_with(".xml")) continue;
        const Account account = Account::Named(name.substr(0, name.size() - 4));
        if (!account.HasUsableFile() || account.file != name) continue;
        const bool isPlayer = UserData::IsPlayerFile(Files::Join(rootFolder, name));
        if (isPlayer) found.accounts.push_back(account);
        // One file that is not a player's is enough to make the result false, so the player sees
        // the error even though the others were found and listed.
        isWhole = isWhole && isPlayer;
    }
    // Nothing is written here. The damaged file stays where it is, still flagged, until a later
    // SaveList moves it aside.
    if (found.accounts.empty()) return false;
    Log::Warning(
        Text::Format("The list of players was made again from the files of {0} players", found.accounts.size()));
    const bool isSaved = Log::Guarded([&] { SaveList(std::move(found)); });
    return isWhole && isSaved;
}

const Accounts& AccountsManager::GetAccounts() {
    // Sorts the member itself, so pointers from Accounts::Find may lead to another player
    // afterwards. The teacher is placed by the translated name, not the stored one.
    std::ranges::stable_sort(accounts.accounts, [](const Account& first, const Account& second) {
        return Text::Collate(ShownName(first.Name), ShownName(second.Name)) < 0;
    });
    return accounts;
}

std::string AccountsManager::ShownName(const std::string& accountName) {
    const bool isTeacher = CheckIfStringEqualsToTeacherNameInAnyLanguage(accountName);
    return isTeacher ? Localization::Raw(ScriptTerms::TeacherAccountName) : accountName;
}

std::string AccountsManager::PathOf(const std::string& accountName) const {
    const Account* account = accounts.Find(accountName);
    if (!account) throw FileError(path, "there is no account " + accountName);
    if (!account->HasUsableFile()) throw FileError(path, "the file of " + accountName + " is not a player's file");
    return Files::Join(rootFolder, account->file);
}

void AccountsManager::SaveList(Accounts changed) {
    if (isListUnreadable) MoveAsideIfPresent(path, "damaged");
    // Cleared once the damaged file is out of the way, or the next save would move the new list
    // aside too.
    isListUnreadable = false;
    changed.Save(path);
    // Comes after the write: if Save throws, the list in memory stays as it was.
    accounts = std::move(changed);
}

bool AccountsManager::CreateNewAccount(const std::string& name, int modules) {
    // The outer spaces go first so that the suffix is found at the very end. The second trim
    // removes a space that stood before it: with a suffix "xyz", " Ann xyz " becomes "Ann xyz",
    // then "Ann ", then "Ann".
    const Account account = Account::Named(Text::Trim(TrimSecondPartOfAccountString(Text::Trim(name))));
    if (!TryOrShowError(ScriptTerms::Error::CannotSave, [&] { AddAccount(account, modules); })) return false;
    Log::Info("Created new account: " + account.Name);
    onAccountsChanged.Raise();
    return true;
}

void AccountsManager::AddAccount(const Account& account, int modules) {
    if (!account.HasUsableFile()) throw FileError(account.file, "not a name for a player's file");
    const Accounts before = accounts;
    // The account joins the list in memory before it is saved, because PathOf looks it up there.
    accounts.accounts.push_back(account);
    try {
        // A list that was lost leaves its players' files behind.
        MoveAsideIfPresent(PathOf(account.Name), "unlisted");
        // The list goes last: a crash must not leave a player in it who has no file, and so cannot be chosen.
        ResultsManager::instance()->CreateAccountProgressFile(account.Name, modules, [this] { SaveList(accounts); });
    } catch (const std::exception&) {
        // Takes the new player out again, so that the list does not show one whose creation
        // failed.
        accounts = before;
        throw;
    }
}

void AccountsManager::ChooseAccount(const std::string& name) {
    Log::Info("AM Choose account " + name);
    // When loading fails, the player chosen before stays the current one and no scene is changed.
    if (!ResultsManager::instance()->LoadResultsForAccount(name)) return;
    currentAccountName = name;
    // The player before may have logged out from within a level.
    WorldButtons::ForgetLastLevel();

    PreferenceManager& preferences = *PreferenceManager::instance();
    // Account preferences are read from the data that was just loaded, so this cannot move above
    // the loading.
    if (preferences.GetAccountPref(kIntroPlayed) != 0) {
        BackgroundAudio::instance()->ChangeBackgroundAudioToWorldMap();
        LoadingSceneManager::instance()->LoadWorldMap();
    } else {
        // Noted before the intro starts, so a player who leaves it halfway goes to the world map
        // next time.
        preferences.SetAccountPref(kIntroPlayed, 1);
        LoadingSceneManager::instance()->LoadIntro();
    }
}

void AccountsManager::DeleteAccount() {
    // Taking the name also clears the mark, so a second call finds nothing to delete.
    const std::string name = std::exchange(accountNameToDelete, "");
    const Account* marked = name.empty() ? nullptr : accounts.Find(name);
    if (!marked) return;
    // Passes a copy, because SaveList replaces the vector that the pointer leads into.
    TryOrShowError(ScriptTerms::Error::CannotSave, [&] { RemoveAccount(Account(*marked)); });
    onAccountsChanged.Raise();
}

void AccountsManager::RemoveAccount(const Account& account) {
    // The list goes first: if it cannot be written, the player keeps everything.
    Accounts shorter = accounts;
    // The account must be in the list, since erasing at the end is undefined. DeleteAccount has
    // looked it up just before.
    shorter.accounts.erase(std::ranges::find(shorter.accounts, account.Name, &Account::Name));
    SaveList(std::move(shorter));
    UserData::DeleteOldPreferences(account.Name);
    // An entry that names a file of the game leaves the list, but that file is kept.
    if (!account.HasUsableFile()) return;
    const std::string file = Files::Join(rootFolder, account.file);
    Files::Remove(file);
    Files::Remove(UserData::BackupPathOf(file));
}

bool AccountsManager::CheckIfNameIsAvailable(const std::string& name) const {
    // There is one teacher for all languages: an account made under the English name also blocks
    // the German one.
    if (CheckIfStringEqualsToTeacherNameInAnyLanguage(name)) return !GetTeacherAccountNameInLanguageItWasCreated();
    return std::ranges::none_of(accounts.accounts, [&](const Account& account) {
        return Text::EqualsIgnoringCase(Text::Trim(account.Name), Text::Trim(name));
    });
}

bool AccountsManager::CheckIfStringEqualsToTeacherNameInAnyLanguage(const std::string& input, bool trim) {
    const std::string name = trim ? TrimSecondPartOfAccountString(input) : input;
    return std::ranges::any_of(Localization::Languages(), [&](const std::string& language) {
        return Text::EqualsIgnoringCase(name, Localization::Raw(ScriptTerms::TeacherAccountName, language));
    });
}

std::optional<std::string> AccountsManager::GetTeacherAccountNameInLanguageItWasCreated() const {
    for (const Account& account : accounts.accounts) {
        if (CheckIfStringEqualsToTeacherNameInAnyLanguage(account.Name)) return account.Name;
    }
    return std::nullopt;
}

std::string AccountsManager::TrimSecondPartOfAccountString(const std::string& input) {
    const std::string suffix = secondPartOfPassword();
    if (!Text::EndsWithIgnoringCase(input, suffix)) return input;
    // Cuts by code points and not by bytes, because a letter may take a different number of bytes
    // in its other case. With a suffix "xyz", "AnnaXYZ" has 7 code points, and the first 7 - 3 = 4
    // are kept.
    return Text::FromCodePoints(
        Text::ToCodePoints(input).substr(0, size_t(Text::Length(input) - Text::Length(suffix))));
}

// The suffix differs by edition, so it is read from one of two settings.
std::string AccountsManager::secondPartOfPassword() {
    return Settings::Get(IsEdition(Edition::PENTO) ? "teacherSuffixPento" : "teacherSuffix");
}
