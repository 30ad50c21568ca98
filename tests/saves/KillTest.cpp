#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "base/Files.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/samples/SampleQuests.h"
#include "sharing/portal/cloud/LibraryHandover.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/config/GameConfig.h"
#include "support/KillAfter.h"

// This program has no other test, and never starts Qt: a process with threads must not fork.

namespace {

constexpr int kFolders = 40;
constexpr int kKillsPerFolder = 5;

/// The part of the game that keeps files.
class Keeper {
public:
    /// Starts as the game does, which first clears away what a kill left half-written.
    Keeper(const std::string& folder, const GameConfig& config) : engine({folder}), quests(folder) {
        Files::RemoveLeftoversOfKilledWrites(folder);
        Instantiate(nullptr, "Config").Add<GameConfigManager>(config, LanguagesConfig());
        accounts = Instantiate(nullptr, "Accounts").Add<AccountsManager>();
        results = Instantiate(nullptr, "Results").Add<ResultsManager>();
        engine.Step(0);
        engine.Step(0);
        quests.Initialize();
    }

    /// The saves are numbered. Each four of them store a player, two of that player's results, and a quest.
    void Make(int save) {
        switch (save % 4) {
            case 0: accounts->CreateNewAccount(NameFor(save), 0); break;
            case 3: quests.Save(*QuestModel::MakeQuestWithEveryClass(), NameFor(save)); break;
            default:
                results->LoadResultsForAccount(NameFor(save));
                results->SaveNewLevelResult({.levelName = LevelFor(save), .starCount = 2});
        }
    }

    bool Holds(int save) {
        switch (save % 4) {
            case 0: return !accounts->CheckIfNameIsAvailable(NameFor(save));
            case 3: return quests.GetById(QuestModel::QuestDTO::GenerateQuestID(NameFor(save))) != nullptr;
            default:
                return results->LoadResultsForAccount(NameFor(save)) &&
                       results->GetStarCountForLevel(LevelFor(save)) == 2;
        }
    }

    /// Also the one who was being stored at the kill.
    bool CanChooseEveryPlayer() {
        return std::ranges::all_of(accounts->GetAccounts().accounts, [&](const Account& account) {
            return results->LoadResultsForAccount(account.Name);
        });
    }

private:
    static std::string NameFor(int save) { return Text::Format("Pupil {0}", save / 4); }
    static std::string LevelFor(int save) { return Utils::GetSceneName(1, save % 4); }

    Engine engine;
    QuestModel::XMLFileQuestRepository quests;
    Ref<AccountsManager> accounts;
    Ref<ResultsManager> results;
};

[[noreturn]] void SaveForEver(const std::string& folder, const GameConfig& config, int save, int pipe) {
    try {
        Keeper keeper(folder, config);
        do keeper.Make(save);
        while (write(pipe, &save, sizeof save) > 0 && ++save);
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "%s\n", exception.what());
    }
    _exit(1);
}

/// Returns the saves that the child reported as done.
std::vector<int> KillWhileSaving(const std::string& folder, const GameConfig& config, int firstSave, Random& random) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No child process");
    if (child == 0) SaveForEver(folder, config, firstSave, ends[1]);
    close(ends[1]);

    std::vector<int> done;
    const int savesBeforeKill = random.Int(1, 4);
    for (int save = 0; read(ends[0], &save, sizeof save) > 0;) {
        done.push_back(save);
        if (std::ssize(done) != savesBeforeKill) continue;
        usleep(useconds_t(random.Int(0, 1 << random.Int(8, 12))));
        kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The child ended by itself";
    return done;
}

TEST(KillingTheGame, LosesNothingThatWasStoredBefore) {
    const GameConfig config = GameConfig::Load("pento");
    Random random(1);
    for (int round = 0; round < kFolders; ++round) {
        const TempFolder folder;
        std::vector<int> stored;
        for (int kill = 0; kill < kKillsPerFolder; ++kill) {
            for (const int save : KillWhileSaving(folder.Path(), config, kill * 1000, random)) stored.push_back(save);

            Keeper keeper(folder.Path(), config);
            for (const std::string& name : Files::List(folder.Path())) ASSERT_FALSE(name.ends_with(".tmp")) << name;
            ASSERT_TRUE(keeper.CanChooseEveryPlayer());
            for (const int save : stored) ASSERT_TRUE(keeper.Holds(save)) << "Save " << save << " is lost";
        }
    }
}

}  // namespace

namespace {

using QuestModel::QuestDTO;
using QuestModel::QuestLibraryDocument;
using QuestModel::XMLFileQuestRepository;

constexpr const char* kFirst = "teacher-1";
constexpr const char* kSecond = "teacher-2";

/// What the portal holds for each of the two accounts.
std::vector<QuestDTO> PortalOf(const std::string& account) {
    const std::string data = QuestDTO(*QuestModel::MakeQuestWithEveryClass()).GetQuestData();
    return {{account == kFirst ? "Alpha" : "Beta", 0, data}};
}

std::string NamesIn(const std::vector<QuestDTO>& records) {
    std::vector<std::string> names;
    for (const QuestDTO& record : records) names.push_back(record.GetQuestName());
    std::ranges::sort(names);
    return Text::Join(names, ", ");
}

/// The quests of each account, after it has logged in: those of the portal, and one made here.
std::string QuestsOf(const std::string& account) {
    return account == kFirst ? "Alpha, Only the first's" : "Beta, Gamma hill";
}

/// The game as far as its library, started anew on the folder.
struct Library {
    explicit Library(const std::string& folder) : engine({folder}), quests(folder) {
        Files::RemoveLeftoversOfKilledWrites(folder);
        quests.Initialize();
    }

    void LogIn(const std::string& account) { HandOverLibrary(quests, account, PortalOf(account)); }

    Engine engine;
    XMLFileQuestRepository quests;
};

/// Each file of quests, by the account that it is said to be of, with the names of its quests.
std::map<std::string, std::string> QuestFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::List(folder)) {
        if (name != "quests.xml" && !name.starts_with("quests.xml.aside-")) continue;
        const QuestLibraryDocument library = QuestLibraryDocument::Parse(Files::Read(Files::Join(folder, name)));
        const std::string account = name == "quests.xml" ? library.notes.account : name.substr(17);
        EXPECT_FALSE(files.contains(account)) << "Two files of " << account;
        files[account] = NamesIn(library.records);
    }
    return files;
}

TEST(KillingTheGame, WhileTheAccountChangesLeavesEachAccountItsOwnQuests) {
    const TempFolder folder;
    {
        // The second teacher has an unsent quest, put aside while the first one has the library.
        Library game(folder.Path());
        game.LogIn(kSecond);
        game.quests.Save(*QuestModel::MakeQuestWithEveryClass(), "Gamma hill");
        game.LogIn(kFirst);
        game.quests.Save(*QuestModel::MakeQuestWithEveryClass(), "Only the first's");
    }
    std::map<std::string, std::string> before;
    for (const std::string& name : Files::List(folder.Path())) before[name] = Files::Read(folder.Path(name));

    for (int stops = 0;; ++stops) {
        for (const std::string& name : Files::List(folder.Path())) Files::Remove(folder.Path(name));
        for (const auto& [name, content] : before) Files::Write(folder.Path(name), content);
        const Ending ending = KillAfter(stops, [&] { Library(folder.Path()).LogIn(kSecond); });
        if (ending == Ending::Untraceable) GTEST_SKIP() << "This system lets no process be traced.";

        // Whichever logs in first after the restart, each finds its own quests, and they are nowhere else.
        for (const char* account : {kFirst, kSecond, kFirst}) {
            Library game(folder.Path());
            game.LogIn(account);
            ASSERT_EQ(NamesIn(game.quests.GetRecords()), QuestsOf(account)) << account << " after " << stops;
            for (const auto& [owner, names] : QuestFiles(folder.Path())) {
                ASSERT_EQ(names, QuestsOf(owner)) << "The file of " << owner << " after " << stops;
            }
        }
        if (ending == Ending::Finished) break;
    }
}

}  // namespace
