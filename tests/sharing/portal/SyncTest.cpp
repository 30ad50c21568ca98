/*
 * Runs the synchronisation of the quest library with a simulated portal, through the menu button,
 * logout, exit and directly as a coroutine. Each test starts logged in with three quests, changes
 * the library or makes the portal or network fail, and then compares the requests received, the
 * quests left on the portal and whether a synchronisation is still required. Tests that run
 * several times build on the state of the run before, so the order of their steps matters.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "engine/ui/Controls.h"
#include "sharing/portal/PortalTesting.h"
#include "sharing/portal/screens/VexoCloudQuestSyncScreen.h"
#include "support/LogWatch.h"
#include "terms/MainMenu.h"

namespace {

namespace Box = ScriptTerms::Vexo_MainMenuScene_SyncScreen_MsgBox;
namespace Logout = ScriptTerms::Vexo_MainMenuScene_LogoutScreen_MsgBox;
using QuestModel::QuestDTO;

class Sync : public testing::Test {
protected:
    Sync() {
        // The portal is filled before the login, which leaves the library with the same three
        // quests and nothing to synchronise. Later counts build on these three.
        for (const char* name : {"Edited", "Gone", "Same"}) {
            game.portal.PutQuest(name, SampleContent(), "2024-05-06T07:08:09.25Z");
        }
        game.LogIn();
    }

    bool IsButtonEnabled() {
        // Game time has to pass before the button is read, so that it can catch up with a library
        // change made just before.
        game->Run(1.6f);
        return game->Find("QuestSyncButton").Get<ui::Button>().interactable;
    }

    void Start() {
        ASSERT_TRUE(IsButtonEnabled());
        game->Tap("QuestSyncButton");
    }

    void RunToItsEnd() {
        Start();
        game->RunUntil([&] { return !game->IsShown("QuestSyncScreen"); }, "the end of the synchronisation", 5);
        // The button going dead again shows that the run left no pending change behind.
        EXPECT_FALSE(game->Find("QuestSyncButton").Get<ui::Button>().interactable);
    }

    void AbortAt(size_t questsOnPortal) {
        // The moment of the abort is chosen by the total on the portal, which includes the quests
        // already there: with three at the start, 5 means after the second upload.
        game->RunUntil([&] { return game.portal.Quests().size() == questsOnPortal; }, "the upload", 5);
        game->Tap("SyncMessageBox/Buttons/AbortButton");
        game.Answer(Box::SyncAbortedTitle);
        game->Run(0.5f);
    }

    void AskToLogOut() {
        game->Tap("AccountButton");
        game->Run(0.4f);
        game->Tap("AccountInfoScreen/LogoutButton");
    }

    Names Changes() {
        // Taking the requests also empties the list, so each check covers what happened since the
        // previous one. Pings are dropped because they are not part of a run's own steps.
        Names requests = game.portal.TakeRequests();
        std::erase(requests, "ping");
        return requests;
    }

    PortalGame game;
};

TEST_F(Sync, DeletesReplacesAndUploads) {
    EXPECT_FALSE(IsButtonEnabled());
    SaveQuests(game, {"Edited"});
    Library().RemoveById(QuestDTO::GenerateQuestID("Gone"));
    // A quest without the sample's features, so that the flags sent with an upload can be told
    // apart: the sample gives true for both, this one false.
    QuestModel::Quest bare(4, 6);
    Library().Save(bare, "Nowe żółte");
    const std::string before = Files::Read(game.PathOf("quests.xml"));

    RunToItsEnd();
    // Removals come before uploads. Edited is replaced by a remove and a create, Gone takes the
    // other remove, and the new quest the other create; Same causes no request at all.
    EXPECT_EQ(Changes(), (Names{"list", "remove", "remove", "create", "create"}));
    EXPECT_EQ(NamesOn(game.portal), (Names{"Edited", "Nowe żółte", "Same"}));
    auto quests = game.portal.Quests();
    EXPECT_EQ(quests["Edited"]["star_requirements"] + quests["Edited"]["backpack_full"], "truetrue");
    EXPECT_EQ(quests["Nowe żółte"]["star_requirements"] + quests["Nowe żółte"]["backpack_full"], "falsefalse");
    EXPECT_EQ(quests["Nowe żółte"]["content"], QuestDTO(bare).GetQuestData());
    // The run must leave the local file as it was, byte for byte.
    EXPECT_EQ(Files::Read(game.PathOf("quests.xml")), before);

    // The dates have come back from the portal as they went.
    SaveQuests(game, {"One more"});
    RunToItsEnd();
    EXPECT_EQ(Changes(), (Names{"list", "create"}));
}

TEST_F(Sync, AnAbortedOrFailedRunIsCompletedByTheNext) {
    SaveQuests(game, {"New 1", "New 2", "New 3", "New 4", "New 5"});
    Start();
    // Five quests are pending on top of three, so stopping at 5 leaves two uploaded and three to
    // go.
    AbortAt(5);
    EXPECT_EQ(Changes(), (Names{"list", "create", "create"}));

    // One create is let through and the next gets a 200 without a body, which counts as a failure
    // despite its status. The portal then holds 6 quests, and two are still pending.
    game.portal.AnswerOnce("create", {200}, 1);
    Start();
    game.Answer(Box::UnknownErrorTitle);
    EXPECT_EQ(Changes(), (Names{"list", "create", "create"}));

    game.portal.AnswerOnce("list", {200, "nonsense"});
    Start();
    game.Answer(Box::UnknownErrorTitle);

    game.network->isReachable = false;
    Start();
    game.Answer(Box::NoInternetConnectionTitle);
    // The single list belongs to the run that got nonsense; the offline run sent nothing that the
    // portal could record.
    EXPECT_EQ(Changes(), Names{"list"});

    game.network->isReachable = true;
    RunToItsEnd();
    EXPECT_EQ(Changes(), (Names{"list", "create", "create"}));
    EXPECT_EQ(game.portal.Quests().size(), 8u);

    // Pressed during the last upload, abort still means that the run was not finished.
    SaveQuests(game, {"Last"});
    Start();
    AbortAt(9);
    EXPECT_EQ(Changes(), (Names{"list", "create"}));
    EXPECT_TRUE(Service().IsRepositorySyncRequired());
}

TEST_F(Sync, ADamagedRecordKeepsItsCopyAndStopsNothing) {
    ExpectLoggedError("cannot be read");
    game.portal.PutQuest("Rubbish", "AAAA", "2024-05-06T07:08:09Z");
    std::vector<QuestDTO> records = Library().GetRecords();
    // The local record gets unreadable content and a newer date, so it looks like an edit. The run
    // must not replace the good portal copy with it.
    records[0] = QuestDTO("Edited", game.now.ToTicks(), "AAAA");
    Library().Initialize(records);
    SaveQuests(game, {"New"});

    RunToItsEnd();
    // Rubbish was put on the portal after the login, so the library never had it, and it is
    // removed like any other quest missing here.
    EXPECT_EQ(NamesOn(game.portal), (Names{"Edited", "Gone", "New", "Same"}));
    EXPECT_EQ(game.portal.Quests()["Edited"]["content"], SampleContent());

    // A record that the file keeps but cannot read, in a file that is otherwise sound: its copy is all there is.
    game.Restart([&] {
        const std::string xml = Files::Read(game.PathOf("quests.xml"));
        // The x in front of the date makes the record unreadable while its name stays legible. The
        // edit is made within the restart so that the new game loads the damaged file.
        Files::Write(game.PathOf("quests.xml"),
                     Text::Replace(xml, R"(name="Same" lastUpdatedDate=")", R"(name="Same" lastUpdatedDate="x)"));
    });
    game->WaitFor("MainMenuScreen", 5);
    ASSERT_FALSE(Library().ExistsByName("Same"));
    SaveQuests(game, {"Newer"});
    RunToItsEnd();
    EXPECT_EQ(NamesOn(game.portal), (Names{"Edited", "Gone", "New", "Newer", "Same"}));

    // One that no longer says which quest it was: any copy that the library lacks may be its own, but a quest deleted
    // here is still deleted there.
    game.Restart([&] {
        const std::string xml = Files::Read(game.PathOf("quests.xml"));
        // Turning the name attribute into title takes away the last hint of which quest this was,
        // so no unreadable id can be noted for it.
        Files::Write(game.PathOf("quests.xml"),
                     Text::Replace(xml, R"(name="Same" lastUpdatedDate="x)", R"(title="Same" lastUpdatedDate="x)"));
    });
    game->WaitFor("MainMenuScreen", 5);
    ASSERT_EQ(Library().GetNotes().UnreadableIds(), std::vector<std::string>{});
    Library().RemoveById(QuestDTO::GenerateQuestID("Newer"));
    SaveQuests(game, {"Newest"});
    RunToItsEnd();
    EXPECT_EQ(NamesOn(game.portal), (Names{"Edited", "Gone", "New", "Newest", "Same"}));
}

TEST_F(Sync, TheSilentRunSpeaksOnlyWhenItFails) {
    auto& screen = Scenes::Find<VexoCloudQuestSyncScreen>(Search::All)->object.Get<VexoCloudAbstractScreen>();
    // The routine is started directly and not by the button, so the test has to activate the
    // screen itself.
    screen.object.SetActive(true);
    int endings = 0;
    const auto run = [&] { screen.StartRoutine(screen.SyncCoroutine([&] { ++endings; })); };
    SaveQuests(game, {"Edited"});

    game.network->isReachable = false;
    run();
    game.Answer(Box::NoInternetConnectionTitle);
    game.network->isReachable = true;
    // A remove answered by a bare 200 also ends the run with an error, before the upload of Edited
    // is tried.
    game.portal.AnswerOnce("remove", {200});
    run();
    game.Answer(Box::UnknownErrorTitle);
    EXPECT_EQ(Changes(), (Names{"list", "remove"}));
    EXPECT_TRUE(Service().IsRepositorySyncRequired());

    run();
    // The callback has to come after failures too: two failed runs and one good one make 3. No
    // game time is run after the last start, so that run must finish within it.
    EXPECT_EQ(endings, 3);
    EXPECT_FALSE(Service().IsRepositorySyncRequired());
}

TEST_F(Sync, LogoutWaitsForPendingChanges) {
    SaveQuests(game, {"New 1", "New 2"});
    AskToLogOut();
    game.Answer(Logout::LogoutConfirmationTitle, "NoButton");
    AskToLogOut();
    game.Answer(Logout::LogoutConfirmationTitle, "YesButton");
    // Logging out with pending quests first synchronises. Three quests plus the first upload make
    // 4, and aborting there cancels the logout as well.
    AbortAt(4);
    EXPECT_TRUE(Service().IsLoggedIn());

    AskToLogOut();
    game.Answer(Logout::LogoutConfirmationTitle, "YesButton");
    game->WaitFor("LoginScreen", 5);
    // The first list and create are from the aborted attempt. The second attempt sends the
    // remaining quest and logs out after that.
    EXPECT_EQ(Changes(), (Names{"list", "create", "list", "create", "logout"}));
    EXPECT_EQ(game.keyring->Read("VexoUser"), std::nullopt);
}

TEST_F(Sync, LogoutOfflineAsksTwice) {
    SaveQuests(game, {"New"});
    game.network->isReachable = false;
    for (const char* answer : {"NoButton", "YesButton"}) {
        // On the second pass this checks that answering No to the offline warning kept the user
        // logged in.
        EXPECT_TRUE(Service().IsLoggedIn());
        AskToLogOut();
        game.Answer(Logout::LogoutConfirmationTitle, "YesButton");
        game.Answer(Logout::OfflineLogoutWarningTitle, answer);
    }
    game->WaitFor("LoginScreen", 5);
    // The three quests from the login and the unsent one are still in the library after logging
    // out.
    EXPECT_EQ(Library().Count(), 4);
}

TEST_F(Sync, ExitWaitsForPendingChangesUnlessOffline) {
    const auto exit = [&](const char* answer) {
        game->Tap("MainMenuScreen/Middle/Buttons/ExitButton");
        game.Answer(ScriptTerms::MainMenu::ExitGame, answer);
    };
    SaveQuests(game, {"New"});
    exit("NoButton");
    // A failed upload must keep the game open, so the user does not leave with unsent changes
    // unknowingly.
    game.portal.AnswerOnce("create", {500});
    exit("YesButton");
    game.Answer(Box::UnknownErrorTitle);
    game->Run(1);
    EXPECT_FALSE(game->engine.IsQuitting());

    game.network->isReachable = false;
    exit("YesButton");
    EXPECT_TRUE(game->engine.IsQuitting());

    game.network->isReachable = true;
    game.Restart();
    game->WaitFor("MainMenuScreen");
    // New is still pending after the restart, and the exit now waits until it has been uploaded.
    exit("YesButton");
    game->RunUntil([&] { return game->engine.IsQuitting(); }, "the exit", 5);
    EXPECT_TRUE(game.portal.Quests().contains("New"));
}

}  // namespace
