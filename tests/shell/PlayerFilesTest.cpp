/*
 * Checks how the game reads, converts, repairs and protects the files in its data folder, with the
 * openssl program as an independent judge of the encryption. Tests that prepare files for a start
 * do so in the function they hand to Restart, so that the next start meets them. They then compare
 * the folder's contents, the error box and what the two managers hold. Where an error in the log
 * is part of the case, the test announces it with ExpectLoggedError before causing it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/Preferences.h"
#include "engine/text/Localization.h"
#include "playing/RunningGame.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"
#include "support/LogWatch.h"

namespace {

// Both texts have 16 characters, and their bytes serve directly as the 128-bit key and the first
// block of CBC. The list and the players' files use different pairs, so a test must pass the one
// that fits the file.
struct Cipher {
    const char* key;
    const char* iv;
};
constexpr Cipher kListCipher{"Ro8$tLg4Vc6&zNe1", "Fy2^oWs9Hb5!kDq6"};
constexpr Cipher kPlayerCipher{"Gv3*uTr6Ns1@fKo5", "Bw5!eYp7Qa3#hMu2"};

// The old form has GameProgress as its root, no preferences, and here one level of one module. The
// tests count on its 2 stars and on the other modules being absent.
constexpr const char* kOldProgress = R"(<GameProgress Account="Old"><ModuleResults>
  <ModuleResult moduleNumber="1" levelCount="8" moduleCompleted="false" starCount="2">
    <LevelResults><LevelResult levelName="m01level01" starCount="2"/></LevelResults>
  </ModuleResult>
</ModuleResults></GameProgress>)";

/// What the openssl program makes of `input`; `direction` is "-e" or "-d".
std::string OpenSsl(const char* direction, Cipher cipher, const std::string& input) {
    const TempFolder folder;
    Files::Write(folder.Path("in"), input);
    // openssl takes -K and -iv in hexadecimal. With both given it derives nothing from a password
    // and writes no salt header, so the output is the bare ciphertext, comparable with the game's
    // own files.
    const std::string command =
        Text::Format("openssl enc {0} -aes-128-cbc -K {1} -iv {2} -in '{3}' -out '{4}'", direction,
                     ToHex(AsBytes(cipher.key)), ToHex(AsBytes(cipher.iv)), folder.Path("in"), folder.Path("out"));
    // An ASSERT would not compile here, as it returns nothing from a function that has to return a
    // string.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Files::Read(folder.Path("out"));
}

std::string ListOf(const std::string& name, const std::string& file) {
    return Text::Format(
        R"(<AccountManager><Accounts><Account accountName="{0}" accountFile="{1}"/></Accounts></AccountManager>)", name,
        file);
}

struct PlayerFiles : testing::Test {
    // A snapshot of name and bytes. Folders are skipped because Block leaves some behind that
    // cannot be read as files. Looking up a missing name in the result gives an empty string, so a
    // test for "" does not tell a missing file from an empty one.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const std::string& name : Files::List(game.PathOf(""))) {
            if (!Files::IsFolder(game.PathOf(name))) contents[name] = Files::Read(game.PathOf(name));
        }
        return contents;
    }

    /// Nobody can write a file where a folder stands, not even the administrator.
    void Block(const std::string& name) const {
        // The file goes first, since no folder can be created where a file stands; its contents
        // are lost, so snapshots belong after this call. The inner folder keeps the outer one from
        // being empty, and a plain remove fails on it.
        Files::Remove(game.PathOf(name));
        std::filesystem::create_directories(game.PathOf(name + "/in-the-way"));
    }

    // The step gives the box time to appear. One press must close the box and do no more: if it
    // also reached the menu, the question about leaving would open.
    void Dismiss(const char* message) {
        game->Step();
        EXPECT_EQ(game->TextOf("ErrorBox/Message"), Localization::Raw(message));
        game->PressKey(Key::Escape);
        EXPECT_FALSE(game->IsShown("ErrorBox") || game->IsShown("ExitGameConfirmPopup"));
    }

    static AccountsManager& Manager() { return *AccountsManager::instance(); }
    static ResultsManager& Results() { return *ResultsManager::instance(); }

    // The order matters: the game's initialiser uses home, and the game is destroyed before it.
    // The data lies one level down, which leaves room beside it for files that the game must not
    // touch.
    TempFolder home;
    RunningGame game{RunningGame::Options{.dataFolder = home.Path("data")}};
};

TEST_F(PlayerFiles, OpenSslReadsWhatWeWriteAndWeReadWhatItWrites) {
    game.AddPlayer("Łucja", 1);
    // AddPlayer's 1 has already completed module 1 with 0 stars. The fourth value holds <, quotes
    // and a line break, so the comparison of udata below fails if one of them is not escaped or
    // read back properly.
    Results().SaveNewLevelResult({7, "m02level01", "today", "a < \"b\"\nc", 4, 3, 2});
    const UserData saved = Results().udata;

    const std::string list = OpenSsl("-d", kListCipher, Contents()["accounts.xml"]);
    const std::string data = OpenSsl("-d", kPlayerCipher, Contents()["Łucja.xml"]);
    EXPECT_TRUE(Text::Contains(list, R"(<Account accountName="Łucja" accountFile="Łucja.xml")")) << list;
    for (const char* piece :
         {"<key>VideoTutorial</key>\n      <value>0</value>", "<TeacherAccount>false</TeacherAccount>",
          R"(<ModuleResult moduleNumber="1" levelCount="8" moduleCompleted="true" starCount="0">)",
          R"(<LevelResult sceneIndex="4" levelName="m01level02" date=")",
          R"(markersCount="4" markersLineCount="3" starCount="2")"}) {
        EXPECT_TRUE(Text::Contains(data, piece)) << piece;
    }

    // The first round feeds in what openssl encrypted. The second uses plain text, with a UTF-8
    // byte order mark in front of the list, so the game has to accept that as well.
    for (const bool encrypts : {true, false}) {
        game.Restart([&] {
            Files::Write(game.PathOf("accounts.xml"),
                         encrypts ? OpenSsl("-e", kListCipher, list) : "\xEF\xBB\xBF" + list);
            Files::Write(game.PathOf("Łucja.xml"), encrypts ? OpenSsl("-e", kPlayerCipher, data) : data);
        });
        game.ChoosePlayer("Łucja");
        EXPECT_EQ(Results().udata, saved) << encrypts;
    }
}

TEST_F(PlayerFiles, AnOldFileIsConvertedWithItsPreferencesAndKeptAsABackup) {
    game.AddPlayer("Old");
    // An old file may be plain or encrypted. The second round finds a backup from the first and
    // has to replace it. Within a round the player is chosen twice: the first choice converts, and
    // the one after the restart must read the new form without touching the backup.
    for (const std::string& old : {std::string(kOldProgress), OpenSsl("-e", kPlayerCipher, kOldProgress)}) {
        Files::Write(game.PathOf("Old.xml"), old);
        Preferences::SetInt("Old_JumpTutorial", 0);
        Preferences::SetInt("keys", 1);
        game.ChoosePlayer("Old");
        game.Restart();
        game.ChoosePlayer("Old");

        EXPECT_EQ(Contents()["Old.xml.backup"], old);
        EXPECT_EQ(Results().udata.GetPreference("JumpTutorial"), 0);
        // No old preference was set for this tutorial, so it gets 1, while JumpTutorial keeps its
        // 0.
        EXPECT_EQ(Results().udata.GetPreference("VideoTutorial"), 1);
        EXPECT_EQ(Results().udata.gameProgress.account, "Old");
        EXPECT_EQ(Results().GetStarCountForLevel("m01level01"), 2);
        EXPECT_EQ(Results().GetLevelResultsForModuleNumber(10), std::vector<int>(8)) << "a module that the file lacks";
        EXPECT_FALSE(Preferences::Has("Old_JumpTutorial") || Preferences::Has("keys"));
    }
}

TEST_F(PlayerFiles, AConversionThatFailsKeepsTheOldFileAndTheOldPreferences) {
    ExpectLoggedError("Old.xml.backup");
    game.AddPlayer("Old");
    Files::Write(game.PathOf("Old.xml"), kOldProgress);
    Preferences::SetInt("Old_JumpTutorial", 0);
    // The backup cannot be written now. The conversion has to stop there with the old file and
    // preferences in place, or the progress would exist nowhere.
    Block("Old.xml.backup");

    EXPECT_FALSE(Results().LoadResultsForAccount("Old"));
    EXPECT_EQ(Contents()["Old.xml"], kOldProgress);
    EXPECT_TRUE(Preferences::Has("Old_JumpTutorial"));
}

TEST_F(PlayerFiles, ChoosingAPlayerWithABadFileSaysSoAndChangesNothing) {
    ExpectLoggedError("Ada.xml");
    game.AddPlayer("Ada");
    game.AddPlayer("Ben");
    game->Tap("ChoosePlayerButton");
    // A cut file, an empty one, one with a foreign root and none at all. The cut is at 320 bytes,
    // which is 20 whole cipher blocks, so the length alone does not give it away.
    const std::optional<std::string> contents[] = {Contents()["Ada.xml"].substr(0, 320), "", "<Other/>", std::nullopt};
    for (const auto& content : contents) {
        content ? Files::Write(game.PathOf("Ada.xml"), *content) : Files::Remove(game.PathOf("Ada.xml"));
        const auto before = Contents();
        game->Tap("AccountButton_Ada/AccountButton");
        Dismiss("Error/CannotReadPlayer");
        EXPECT_EQ(Contents(), before);
        EXPECT_EQ(Results().currentAccountName, "Ben");
        EXPECT_EQ(Manager().currentAccountName, "Ben");
    }
}

TEST_F(PlayerFiles, AListCannotLeadToAnotherFile) {
    ExpectLoggedError("is not a player's file");
    for (const std::string& file :
         {std::string("../victim.xml"), home.Path("data/../victim.xml"), std::string("Quests.xml")}) {
        const std::string victim = file.starts_with('/') ? file : game.PathOf(file);
        game.Restart([&] {
            Files::Write(game.PathOf("accounts.xml"), ListOf("Eve", file));
            // The victim holds readable progress, so a refusal must come from its path or name and
            // not from its contents.
            Files::Write(victim, kOldProgress);
        });
        EXPECT_FALSE(Results().switchAccount("Eve")) << file;
        Manager().SetAccountNameToDelete("Eve");
        Manager().DeleteAccount();
        EXPECT_TRUE(Manager().GetAccounts().accounts.empty());
        EXPECT_EQ(Files::Read(victim), kOldProgress) << file;
    }
}

TEST_F(PlayerFiles, ALostListIsMadeAgainFromThePlayersFilesWithTheirStars) {
    ExpectLoggedError("accounts.xml");
    game.AddPlayer("Ola");
    Results().SaveNewLevelResult({.levelName = "m01level01", .starCount = 3});
    game.AddPlayer("Łucja", 2);
    const std::string list = Contents()["accounts.xml"];
    // In turn: no list at all, nothing, ciphertext that is 5 bytes short and so not whole blocks,
    // a byte C3 without the continuation it calls for, XML that breaks off, and 40 << 20 =
    // 41,943,040 bytes.
    const std::string damages[] = {"rubbish",
                                   "",
                                   list.substr(0, list.size() - 5),
                                   "\xC3\x28 not UTF-8",
                                   "<AccountManager><Accounts><Account accountName=\"Ola\"",
                                   std::string(40 << 20, 'x')};
    for (const std::string& damage : damages) {
        game.Restart([&] {
            // Clears the last round's copy, so that the check of its size below can only be met by
            // this round's.
            Files::Remove(game.PathOf("accounts.xml.damaged"));
            Files::Write(game.PathOf("accounts.xml"), damage);
        });
        game->Step();
        EXPECT_FALSE(game->IsShown("ErrorBox")) << "nothing is lost";
        EXPECT_EQ(Contents()["accounts.xml.damaged"].size(), damage.size());
        EXPECT_FALSE(Manager().CheckIfNameIsAvailable("Ola"));
        game.ChoosePlayer("Ola");
        EXPECT_EQ(Results().GetStarCountForLevel("m01level01"), 3);
        game.ChoosePlayer("Łucja");
        EXPECT_TRUE(Results().IsModuleFinished(2));
    }
    game.Restart();
    EXPECT_EQ(Manager().GetAccounts().accounts.size(), 2u) << "the list made again was stored";
}

TEST_F(PlayerFiles, AListThatIsLostWithAPlayersFileSaysSoAndMovesThatFileAsideNotOverwritten) {
    ExpectLoggedError("accounts.xml");
    game.AddPlayer("Ada", 3);
    game.AddPlayer("Ben");
    const std::string progress = Contents()["Ada.xml"].substr(0, 100);
    game.Restart([&] {
        Files::Write(game.PathOf("accounts.xml"), "rubbish");
        Files::Write(game.PathOf("Ada.xml"), progress);
    });
    Dismiss("Error/CannotReadPlayers");
    EXPECT_FALSE(Manager().CheckIfNameIsAvailable("Ben"));
    // Ada could not be read and is not in the new list, so her name is free. The new player gets
    // the same file name, and the old file has to move aside first.
    game.AddPlayer("Ada");

    EXPECT_EQ(Contents()["accounts.xml.damaged"], "rubbish");
    EXPECT_EQ(Contents()["Ada.xml.unlisted"], progress);
}

TEST(PlayersFolder, ThatCannotBeReadIsNotTakenForOneWithNobodyInIt) {
    const TempFolder home;
    const std::string folder = home.Path("data");
    ExpectLoggedError(folder);
    // Root reads every folder, so a file stands where the folder should be: listing it fails just as listing another
    // user's folder does.
    Files::Write(folder, "");
    RunningGame game{RunningGame::Options{.dataFolder = folder}};
    game->Step();
    const std::string said = game->TextOf("ErrorBox/Message");
    EXPECT_TRUE(Text::Contains(said, folder)) << said;
    game->PressKey(Key::Escape);
    game->Tap("ChoosePlayerButton");
    // An empty list must give the same reason as the error box, so that nobody thinks the players
    // are gone.
    EXPECT_EQ(game->TextOf("EmptyHint/Text"), said);
}

TEST_F(PlayerFiles, ALanguageThatCannotBeStoredIsSpokenAndSaidToBeLost) {
    ExpectLoggedError("preferences.json");
    Block("preferences.json");
    game->Tap("MainPanel/LanguageButton");
    game->Tap("Flags/Polish");
    EXPECT_EQ(Localization::CurrentLanguage(), "Polish");
    Dismiss("Error/CannotSaveLanguage");
}

TEST_F(PlayerFiles, AListNestedTooDeepIsRefusedAndMovedAside) {
    ExpectLoggedError("nested deeper");
    std::string deep = "<AccountManager><Accounts>";
    // The tags balance, so depth is the one thing wrong with the list. A reader that calls itself
    // for each level would need 200,000 nested calls and could run out of stack.
    for (int i = 0; i < 200'000; ++i) deep += R"(<Account accountName="Ada" accountFile="Ada.xml">)";
    for (int i = 0; i < 200'000; ++i) deep += "</Account>";
    deep = OpenSsl("-e", kListCipher, deep + "</Accounts></AccountManager>");
    game.Restart([&] { Files::Write(game.PathOf("accounts.xml"), deep); });
    Dismiss("Error/CannotReadPlayers");
    game.AddPlayer("Ben");

    EXPECT_EQ(Contents()["accounts.xml.damaged"], deep);
    EXPECT_EQ(Manager().GetAccounts().accounts.size(), 1u);
}

TEST_F(PlayerFiles, WhatCannotBeSavedIsReportedAndLeavesTheRestAlone) {
    ExpectLoggedError(".xml");
    game.AddPlayer("Ben");
    game.AddPlayer("Ada");
    Block("accounts.xml");
    Block("Ada.xml");
    // Taken after both blocks, since Block itself changes the folder. The comparison below then
    // shows that no Zoe.xml appeared and that Ben.xml outlived the failed deletion.
    const auto before = Contents();

    EXPECT_FALSE(Manager().CreateNewAccount("Zoe", 0));
    Dismiss("Error/CannotSave");
    Manager().SetAccountNameToDelete("Ben");
    Manager().DeleteAccount();
    Dismiss("Error/CannotSave");
    Results().SaveNewLevelResult({.levelName = "m01level01", .starCount = 3});
    Dismiss("Error/CannotSave");

    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Manager().GetAccounts().accounts.size(), 2u);
    EXPECT_TRUE(Results().IsLevelActive("m01level02")) << "the child plays on";
}

TEST_F(PlayerFiles, TheNextStartRemovesWhatAKilledSaveLeftButNotWhatAnotherGameIsWriting) {
    game.AddPlayer("Łucja");
    using Names = std::vector<std::string>;
    // The number of a program that runs, as numbers come round again after a restart, is no sign of a writer.
    const Names leftovers = {"quests.xml.4194305.tmp", "accounts.xml.2147483647.tmp",
                             Text::Format("Łucja.xml.{0}.tmp", getppid()), "updates/Lumaro-2.0.exe.4194305.tmp"};
    const std::string writing = "Łucja.xml.999999999.tmp";
    // These must stay: one is locked by a living writer, two have no number before .tmp, one does
    // not end in .tmp, and one has a negative number.
    const Names others = {writing, "notes.tmp", "quests.xml.tmp", "photo.4194305.tmp.jpg", "x.-5.tmp"};
    // The child writes to this pipe once it has the lock, and the parent's read waits for that.
    // Without it the game could start before the file is held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t writer = 0;
    game.Restart([&] {
        for (const std::string& name : leftovers) Files::Write(game.PathOf(name), "half");
        for (const std::string& name : others) Files::Write(game.PathOf(name), "mine");
        // Another copy of the game, in the middle of a save, holds its file as every save does.
        const std::string held = game.PathOf(writing);
        writer = fork();
        // The child must not return into the test, or it would run the rest and the destructors a
        // second time. pause keeps it and its lock alive until the kill below, and _exit skips the
        // clean-up at exit.
        if (writer == 0) {
            flock(open(held.c_str(), O_RDONLY), LOCK_EX);
            (void)write(ready[1], "!", 1);
            pause();
            _exit(0);
        }
        char answer = 0;
        (void)read(ready[0], &answer, 1);
    });
    game.ChoosePlayer("Łucja");
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    for (const std::string& name : leftovers) EXPECT_FALSE(Files::Exists(game.PathOf(name))) << name;
    for (const std::string& name : others) EXPECT_EQ(Contents()[name], "mine") << name;
}

}  // namespace
