/*
 * Starts the game on folders and files in a bad state and checks what it tells the player and
 * whether it goes on. StartOn runs a start inside the test's process until the main menu or an
 * error box appears, and returns the box's text. OtherCopy runs the real program beside it, to
 * hold a data folder. DamagesOfJson supplies the same damage to the tests of settings and of
 * preferences, while DamagedInstall lets its tests spoil a copy of the assets. Process control is
 * POSIX, so these tests need such a system.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "app/Game.h"
#include "app/launch/Launch.h"
#include "base/Assets.h"
#include "base/Files.h"
#include "base/FolderLock.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "engine/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "level/orders/Commander.h"
#include "playing/RunningGame.h"
#include "selftest/driver/GameDriver.h"
#include "shell/LoadingSceneManager.h"
#include "shell/dialogs/MessageBox.h"
#include "support/LogWatch.h"
#include "terms/Error.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// An empty text stands for no box, so a start without trouble compares equal to "".
std::string ShownError() {
    const Ref<SceneObject> box = Scenes::Find("ErrorCanvas/ErrorBox");
    return box ? box->Get<MessageBox>().message->GetText() : "";
}

/// Starts the game as `StartGame` does, on that folder, and runs it until it shows its first screen.
std::string StartOn(GameDriver& game, const std::string& edition = "pento") {
    StartGame(edition);
    // The box has to end the wait as well, since a start that fails does not reach the main menu.
    game.RunUntil([] { return Scenes::Active().name == "MainMenu" || !ShownError().empty(); }, "a screen", 30);
    return ShownError();
}

/// The game itself, in a process of its own, with a window that nobody sees.
class OtherCopy {
public:
    explicit OtherCopy(const std::string& folder) {
        const std::string program = Files::Join(Files::ProgramFolder(), "lumaro");
        // The pointers in argv lead into these strings, so the list must be complete before they
        // are taken and must live until the spawn.
        std::vector<std::string> arguments = {program, "--data-dir", folder};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // It stands before the inherited variables, so that a lookup that takes the first match
        // finds it even if the environment names another platform.
        std::vector<std::string> variables = {"QT_QPA_PLATFORM=offscreen"};
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        // After a failed spawn the pid has no defined value; -1 keeps Kill from signalling some
        // other process.
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    }

    ~OtherCopy() { Kill(); }

    /// Until it has taken the folder, or has ended.
    bool WaitUntilItHolds(const std::string& folder) const {
        // 600 tries of 50 milliseconds make 30 seconds at most.
        for (int tries = 0; tries < 600; ++tries) {
            // The probe is a temporary that is gone after the condition, so the test does not keep
            // the folder from the copy that it waits for.
            if (FolderLock(folder).state() == FolderLock::State::Taken) return true;
            // Zero means that the copy still runs; any other answer ends the wait at once.
            if (waitpid(pid, nullptr, WNOHANG) != 0) return false;
            usleep(50'000);
        }
        return false;
    }

    void Kill() {
        if (pid <= 0) return;
        // This signal cannot be caught, so the copy gets no chance to tidy up. Waiting for its end
        // makes sure that the system has taken back what it held.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // Makes a second call harmless, as when the destructor follows a Kill by the test.
        pid = -1;
    }

private:
    pid_t pid = -1;
};

std::map<std::string, std::string> ContentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : Files::List(folder)) {
        const std::string path = Files::Join(folder, name);
        // A folder counts by its name alone; what lies inside it is not compared.
        contents[name] = Files::IsFolder(path) ? "folder" : Files::Read(path);
    }
    return contents;
}

// The first copy holds the folder throughout the first two blocks. Each game in them ends with its
// block, so the comparison after the first one also covers what the second copy might write as it
// closes.
TEST(TwoCopies, OnlyOneAtATimeUsesADataFolderAndTheOtherSaysSoAndEnds) {
    const TempFolder home;
    const std::string folder = home.Path("pento");
    OtherCopy first(folder);
    ASSERT_TRUE(first.WaitUntilItHolds(folder));
    const auto before = ContentsOf(folder);
    {
        GameDriver second({.dataFolder = folder});
        EXPECT_EQ(StartOn(second), Localization::Translate("Error/AlreadyOpen"));
        EXPECT_NE(Scenes::Active().name, "StartingScene");
        second.Screenshot("already-open");
        second.Tap("ErrorBox/Buttons/OKButton");
        EXPECT_TRUE(second.engine.IsQuitting());
    }
    EXPECT_EQ(ContentsOf(folder), before) << "the second copy has neither read nor written anything";

    {
        GameDriver another({.dataFolder = home.Path("twistel")});
        EXPECT_EQ(StartOn(another, "twistel"), "") << "an edition with its own folder starts beside it";
    }

    // The system frees the folder of a process that ends, however it ends.
    first.Kill();
    GameDriver after({.dataFolder = folder});
    EXPECT_EQ(StartOn(after), "");
}

// The name tells in a failure which damage it was; make puts the damaged thing at the path, where
// nothing may stand yet.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
};

/// Each way in which the hand of a teacher or a disk can damage a JSON file that holds an object with the text
/// "portalUrl".
std::vector<Damage> DamagesOfJson() {
    const std::string good = R"({"portalUrl": "https://portal.example"})";
    // The brackets match, so the syntax is whole, but a parser that calls itself for each level
    // could run out of stack.
    const std::string deep = "{\"portalUrl\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const auto write = [](std::string content) {
        // The content is captured by value, because the functions are called after this one has
        // returned.
        return [content](const std::string& path) { Files::Write(path, content); };
    };
    // The cut leaves 20 characters and ends inside the address, right after "https". In the case
    // that is not UTF-8, the byte C3 announces a second byte between 80 and BF, and 28 is not one.
    return {
        {"a trailing comma", write(R"({"portalUrl": "https://portal.example",})")},
        {"cut", write(good.substr(0, 20))},
        {"a number for a text", write(R"({"portalUrl": 443})")},
        {"a list for an object", write(R"(["portalUrl", "https://portal.example"])")},
        {"not UTF-8", write("{\"portalUrl\": \"https://portal.\xC3\x28xample\"}")},
        {"empty", write("")},
        {"200,000 deep", write(deep)},
        {"40 MB", write("{\"portalUrl\": \"" + std::string(40 << 20, 'x') + "\"}")},
        {"a folder in its place", [](const std::string& path) { fs::create_directories(path + "/in-the-way"); }},
        // Opened as a file, it waits for a writer who never comes.
        {"a pipe in its place", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        // A link that leads to itself cannot be read even by the administrator.
        {"unreadable", [](const std::string& path) { fs::create_symlink(Files::NameOf(path), path); }},
    };
}

/// A user's settings file, damaged in each way that the hand of a teacher or a disk can damage it.
TEST(DamagedSettings, TheGameStartsWithTheDefaultsKeepsTheFileAsideAndSaysSo) {
    const TempFolder home;
    const std::string config = home.Path("config");
    const char* const before = std::getenv("XDG_CONFIG_HOME");
    // Leads the game to a configuration inside the temporary folder, so that the user's own is
    // left alone.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string path = Files::Join(Files::UserConfigFolder(), "settings.json");
    // Read before there is any damage, this is the default to which each damaged start must
    // return.
    const std::string portal = Settings::Get("portalUrl");
    for (const Damage& damage : DamagesOfJson()) {
        // The file set aside in the last round has to go, or it would satisfy this round's check.
        fs::remove_all(Files::UserConfigFolder());
        fs::create_directories(Files::UserConfigFolder());
        damage.make(path);
        {
            GameOptions options;
            options.dataDir = home.Path("data");
            Launch launch(options, Platform::Display::None);
            // Stops at the message, or after 20 frames, which are 2 seconds of the game's time.
            for (int frame = 0; frame < 20 && ShownError().empty(); ++frame) launch.engine.Step(0.1f);
            const std::string said = ShownError();
            EXPECT_TRUE(Text::Contains(said, path + ".damaged")) << damage.name << ": " << said;
            EXPECT_EQ(Settings::Get("portalUrl"), portal) << damage.name;
        }
        // symlink_status looks at the link itself. Following the link that leads to itself would
        // fail instead of answering.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << damage.name;
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged"))) << damage.name;
        // The launch has ended with its block, and the next round must not go on with the settings
        // read in this one.
        Settings::Reset();
    }
    // A variable that was not set before is removed, which is not the same as leaving it empty.
    before ? setenv("XDG_CONFIG_HOME", before, 1) : unsetenv("XDG_CONFIG_HOME");
}

TEST(DamagedPreferences, TheGameStartsAfreshKeepsTheFileAsideAndSaysSo) {
    for (const Damage& damage : DamagesOfJson()) {
        // A value of the wrong type gives way to its default on its own.
        if (damage.name == std::string_view("a number for a text")) continue;
        ExpectLoggedError("preferences.json");
        const TempFolder home;
        const std::string path = home.Path("preferences.json");
        // A whole file is not the one that the game names.
        Files::Write(path + ".damaged", "{}");
        damage.make(path);
        GameDriver game({.dataFolder = home.Path()});
        const std::string said = StartOn(game);
        // The plain name is already taken, so the file must have gone to one that continues after
        // a dash, and the older file is not overwritten.
        EXPECT_TRUE(Text::Contains(said, path + ".damaged-")) << damage.name << ": " << said;
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << damage.name;
        Preferences::SetString("VexoUser", "robot");
        // Saving needs the path itself, so whatever stood there, even a folder or a pipe, must be
        // out of the way.
        EXPECT_TRUE(Preferences::Save()) << damage.name << ": the next start finds them";
    }
}

/// A copy of the installed assets, as a packager or a disk may leave them.
class DamagedInstall : public testing::Test {
protected:
    DamagedInstall() {
        // The tests write into this copy, and the installed assets stay as they are.
        fs::copy(Assets::Root(), copy.Path("assets"), fs::copy_options::recursive);
        Assets::SetRoot(copy.Path("assets"));
    }
    // The root goes back before the members are destroyed, and so before the folder that it points
    // to disappears.
    ~DamagedInstall() override { Assets::SetRoot(original); }

    // Members are initialised before the constructor's body runs, so this still gets the root from
    // before the change.
    const std::string original = Assets::Root();
    const TempFolder copy;
};

TEST_F(DamagedInstall, AFileThatTheGameCannotGoWithoutIsNamedAndTheGameEndsWhenThatIsRead) {
    ExpectLoggedError(copy.Path("assets"));
    for (const std::string name : {"blocks/blocks.json", "blocks/sets/pento.json", "editions/pento.json",
                                   "settings.json", "environments/index.json"}) {
        const std::string path = Assets::Path(name);
        const std::string content = Files::Read(path);
        // Both an empty file and one cut in half must lead to the same message and the same end.
        for (const std::string& damage : {std::string(), content.substr(0, content.size() / 2)}) {
            Files::Write(path, damage);
            GameDriver game;
            EXPECT_EQ(StartOn(game), NamingPaths(ScriptTerms::Error::InstallDamaged, {{"{file}", path}}).Get());
            EXPECT_EQ(Scenes::Active().name, "Stop") << name;
            game.Screenshot("damaged-install");
            game.Tap("ErrorBox/Buttons/OKButton");
            EXPECT_TRUE(game.engine.IsQuitting()) << name;
        }
        // Puts the file back whole, so that the next round has a single damaged file and its
        // message can name no other.
        Files::Write(path, content);
    }
}

TEST_F(DamagedInstall, DamagedTextsAreNamedAndEachMissingTermIsLoggedOnce) {
    ExpectLoggedError("No language has the term");
    ExpectLoggedError("texts/English.txt");
    // A block's picture is named by a term.
    ExpectLoggedError("there is no such picture");
    Files::Write(Assets::Path("texts/English.txt"), "");
    int missing = 0;
    // Declared ahead of the call that fills it, because the new sink passes each line on to the
    // old one.
    Log::Sink before;
    before = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (Text::Contains(line, "No language has the term FontNormal")) ++missing;
        before(level, line);
    });
    {
        GameDriver game;
        const std::string said = StartOn(game);
        // Runs on after the message, to give a term that is looked up again the chance to be
        // logged twice.
        game.Run(10);
        EXPECT_EQ(said,
                  NamingPaths(ScriptTerms::Error::InstallDamagedPlayOn, {{"{file}", Assets::Path("texts/English.txt")}})
                      .Get());
        EXPECT_FALSE(Text::Contains(said, "Error/")) << "the box speaks, though the texts cannot";
        EXPECT_EQ(game.TextOf("ErrorBox/Buttons/OKButton/Text"), "OK");
    }
    // The sink refers to local variables, so it must be replaced before the test returns.
    Log::SetSink(before);
    EXPECT_EQ(missing, 1);
}

TEST_F(DamagedInstall, EnglishTextsThatWereCutShortAreNamed) {
    const std::string path = Assets::Path("texts/English.txt");
    const std::string content = Files::Read(path);
    // Cuts at the last line break in the first half, so the lines that remain are whole and only
    // the absence of the rest can give the damage away.
    Files::Write(path, content.substr(0, content.rfind('\n', content.size() / 2)));
    GameDriver game;
    EXPECT_EQ(StartOn(game), NamingPaths(ScriptTerms::Error::InstallDamagedPlayOn, {{"{file}", path}}).Get());
}

TEST_F(DamagedInstall, ALanguageWhoseTextsCannotBeReadIsNamedAndLeftOut) {
    const std::string path = Assets::Path("texts/Polish.txt");
    ExpectLoggedError(path);
    const std::string content = Files::Read(path);
    // The content was read before the first damage, so the second one can build on the whole text
    // although the file is gone by then.
    const std::function<void()> damages[] = {
        [&] { Files::Write(path, ""); },
        [&] { Files::Write(path, content.substr(0, 300) + "\xC3\x28" + content.substr(300)); },
        [&] { fs::remove(path), fs::create_directories(path + "/in-the-way"); },
    };
    for (const auto& damage : damages) {
        damage();
        GameDriver game;
        EXPECT_EQ(StartOn(game), NamingPaths(ScriptTerms::Error::InstallDamagedPlayOn, {{"{file}", path}}).Get());
        EXPECT_FALSE(Localization::HasLanguage("Polish"));
        // Removes a file and a folder with its contents alike, so the next damage finds the path
        // free.
        fs::remove_all(path);
    }
}

// The level opens with the message over it. Once that is dismissed, the task's text and the
// Commander show that the damage cost no more than the tutorial.
TEST_F(DamagedInstall, ALevelPlaysOnWithoutATutorialWhoseLegendIsDamaged) {
    ExpectLoggedError("legend.json");
    Files::Write(Assets::Path("tutorials/legend.json"), "");
    RunningGame game;
    game.AddPlayer();
    game.OpenLevel("m01level01");
    EXPECT_EQ(game->TextOf("ErrorBox/Message"),
              NamingPaths(ScriptTerms::Error::InstallDamagedPlayOn, {{"{file}", Assets::Path("tutorials/legend.json")}})
                  .Get());
    game->Tap("ErrorBox/Buttons/OKButton");
    EXPECT_TRUE(Text::Contains(game->TextOf("TaskInfo/Text"), "Task 1")) << "not a bonus task";
    EXPECT_TRUE(Commander::Find()) << "the level is whole";
}

}  // namespace
