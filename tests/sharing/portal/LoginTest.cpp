/*
 * Plays logins against a portal on this computer and checks what they do to the quests on both
 * sides. PortalGame joins the game with that portal, a keyring, a network, a camera and a clock,
 * which the tests change while it runs or during a restart. The helpers log in again, synchronise
 * and read the names on either side. Many tests are one long story, in which each step starts from
 * the library and the portal that the step before left, so steps cannot be reordered freely.
 * Requests are checked by taking them from the portal, which also clears them for the next check.
 */
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdlib>

#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Preferences.h"
#include "engine/ui/Controls.h"
#include "platform/QtCredentials.h"
#include "quest/model/storage/QuestLibraryDocument.h"
#include "sharing/portal/PortalTesting.h"
#include "sharing/portal/cloud/LoginCode.h"
#include "sharing/qr/QRCodec.h"
#include "sharing/qr/QRScanner.h"
#include "support/LogWatch.h"

namespace {

namespace Box = ScriptTerms::Vexo_MainMenuScene_LoginScreen_MsgBox;
namespace Check = ScriptTerms::Vexo_MainMenuScene_TokenValidationScreen_MsgBox;

// Builds the code as a fixed prefix and three fields, each in base64 and led by a colon. Base64
// has no colon, so a field may itself contain one. The order is institution, user name, password.
std::string LoginCode() {
    std::string code = "dmV4bw==";
    for (const char* field : {TestPortal::kInstitution, TestPortal::kUsername, TestPortal::kPassword}) {
        code += ":" + ToBase64(AsBytes(field));
    }
    return code;
}

void ShowToCamera(PortalGame& game, const std::string& text) {
    const Bitmap code = QRCodec::Write(text, 480);
    // A margin, since the scanner reads the middle only.
    Bitmap frame{640, 640, Bytes(4 * 640 * 640, 230)};
    // Copies the code row by row into the middle, with 80 pixels on each side, as (640 - 480) / 2
    // = 80. Row 0 starts at pixel 640 * 80 + 80 = 51280, which is byte 205120 at four bytes a
    // pixel.
    for (int row = 0; row < 480; ++row) {
        std::copy_n(&code.rgba[4 * 480 * row], 4 * 480, &frame.rgba[4 * (640 * (row + 80) + 80)]);
    }
    game.camera->pictures = {std::make_shared<Bitmap>(std::move(frame))};
}

/// The decoder runs in real time, for which no number of frames is sure to be enough.
void ScanUntil(PortalGame& game, const std::string& path) {
    game->WaitFor(path, 100'000);
}

Names Backups(const PortalGame& game) {
    Names backups = Files::List(game.PathOf(""));
    std::erase_if(backups, [](const std::string& name) { return !name.starts_with("quests.xml.backup-2"); });
    return backups;
}

// Searches the log and the files directly in the data folder for the password, the token and the
// whole login code. Folders inside it are passed over.
void ExpectNoSecretKept(const PortalGame& game) {
    for (const std::string& secret : Names{TestPortal::kPassword, TestPortal::kToken, LoginCode()}) {
        EXPECT_FALSE(WasLogged(secret));
        for (const std::string& name : Files::List(game.PathOf(""))) {
            if (Files::IsFolder(game.PathOf(name))) continue;
            EXPECT_FALSE(Text::Contains(Files::Read(game.PathOf(name)), secret)) << name;
        }
    }
}

/// Listed in the library's order.
Names NamesInLibrary() {
    Names names;
    for (const auto& record : Library().GetRecords()) names.push_back(record.GetQuestName());
    return names;
}

/// What a login box says, which must have that title, when it has been answered.
std::string AnswerWithMessage(PortalGame& game, Term title) {
    game->WaitFor("MessageBoxLayer/MessageBox", 10);
    // The message is read first, since the box is gone once it has been answered.
    const std::string message = game->TextOf("MessageBoxLayer/MessageBox/Message");
    game.Answer(title);
    return message;
}

/// As when the keyring has lost the token: the next start asks for the login again. The login must say that it put
/// that many quests aside, and which were replaced by newer copies.
void LogInAgain(PortalGame& game, const char* username, const char* password, int putAside = 0,
                const Names& replaced = {}) {
    // The new store is empty, so the token is lost while the library and the record of the user
    // stay on the disk.
    game.Restart([&] { game.keyring = std::make_shared<CredentialStore>(); });
    game->WaitFor("LoginScreen");
    game.TypeLogin(TestPortal::kInstitution, username, password);
    game->Tap("LogInButton");
    // The boxes come in this order, first the quests put aside, then those replaced. With 0 or an
    // empty list no such box is waited for.
    if (putAside) {
        EXPECT_TRUE(Text::Contains(AnswerWithMessage(game, Box::QuestsPutAsideTitle), std::to_string(putAside)));
    }
    if (!replaced.empty()) {
        const std::string message = AnswerWithMessage(game, Box::QuestsReplacedTitle);
        for (const std::string& name : replaced) EXPECT_TRUE(Text::Contains(message, name)) << message;
        EXPECT_TRUE(Text::Contains(message, game.PathOf("quests.xml.backup-2"))) << message;
    }
    game->WaitFor("MainMenuScreen", 5);
    game->Step(3);
}

// Must start in the main menu. It only waits for the synchronisation's screen to go away, so a
// test that expects an error box has to tap the button itself and answer.
void Synchronise(PortalGame& game) {
    game->Run(1.6f);
    game->Tap("QuestSyncButton");
    game->RunUntil([&] { return !game->IsShown("QuestSyncScreen"); }, "the end of the synchronisation", 5);
}

TEST(LoginCode, IsThePrefixAndThreeFields) {
    // The fields are decoded as UTF-8, and an empty one is allowed here, although the login form
    // would not take it.
    EXPECT_EQ(ParseLoginCode("dmV4bw==:xYE=::cGFzcw=="), (VexoCloudService::VexoAuthData{"Ł", "", "pass"}));
    // Parsing is all or nothing: a missing or extra field, another prefix, text or even a line
    // break after the end, wrong padding or characters of the other base64 alphabet give no login
    // at all.
    for (const char* text :
         {"", "dmV4bw==:YQ==:YQ==", "dmV4bw==:YQ==:YQ==:YQ==:", "dmV4bx==:YQ==:YQ==:YQ==", "dmV4bw==:YQ==:YQ==:YQ==x",
          "dmV4bw==:YQ==:YQ==:YQ==\n", "dmV4bw==:YQ==:YQ==:YWJjZ",
          "dmV4bw==:YQ==:YQ==:Y-_=", "dmV4bw==:YQ==:YQ==:Y===", "dmV4bw==:YQ==:YQ==:/w==", "dmV4bw==:YQ==:YQ==:YcU="}) {
        EXPECT_EQ(ParseLoginCode(text), std::nullopt) << text;
    }
}

TEST(Login, TheFormWantsAnInstitutionAndFourLettersTwice) {
    PortalGame game;
    // Types all three fields and tells whether the button can be pressed, without pressing it.
    const auto accepts = [&](const char* institution, const char* name, const char* password) {
        game.TypeLogin(institution, name, password);
        return game->Find("LogInButton").Get<ui::Button>().interactable;
    };
    // Letters are counted, not bytes, and four blanks are a password. The name Łuc below has three
    // letters but four bytes, so a count of bytes would wrongly let it through.
    EXPECT_TRUE(accepts("a", "Łucj", "    "));
    EXPECT_FALSE(accepts("", "name", "word"));
    EXPECT_FALSE(accepts("a", "Łuc", "word"));
    EXPECT_FALSE(accepts("a", "name", "wor"));
    // The form still holds a password of three letters, and the Enter key must not get past the
    // disabled button.
    game->PressKey(Key::Enter);
    game->Run(1);
    EXPECT_EQ(game.portal.TakeRequests(), Names{});
}

TEST(Login, BringsThePortalsQuestsAndLastsAcrossRestarts) {
    PortalGame game;
    // Made on this computer before any portal account had its library: they are the teacher's who now logs in.
    SaveQuests(game, {"Only here"});
    game.portal.PutQuest("name", SampleContent(), "2024-05-06T07:08:09Z");
    game.portal.PutQuest("created", SampleContent(), "2024-05-06T07:08:09.500000Z");
    game.LogIn();

    ASSERT_EQ(Library().Count(), 3);
    const auto& records = Library().GetRecords();
    // The names are joined in the library's order: the two from the portal, then the one that was
    // here before.
    EXPECT_EQ(records[0].GetQuestName() + records[1].GetQuestName() + records[2].GetQuestName(),
              "creatednameOnly here");
    // A tick is 100 nanoseconds, so the half second between the two dates is 5,000,000 ticks. The
    // fraction in the portal's date must not be lost.
    EXPECT_EQ(records[0].GetQuestDateTicks() - records[1].GetQuestDateTicks(), 5'000'000);
    EXPECT_EQ(records[1].GetQuestDate().Format("yyyy-MM-dd HH:mm:ss", DateTime::Zone::Utc), "2024-05-06 07:08:09");
    // The quest made before the login is not on the portal yet, so there is something to send.
    EXPECT_TRUE(Service().IsRepositorySyncRequired());
    Synchronise(game);
    EXPECT_EQ(NamesOn(game.portal), (Names{"Only here", "created", "name"}));
    EXPECT_EQ(Backups(game).size(), 0u);
    // Clears the requests of the login and the synchronisation, so that the next check sees those
    // of the restarted game only.
    game.portal.TakeRequests();

    game.Restart();
    game->WaitFor("MainMenuScreen");
    game->Run(31);
    // The stored token is enough: in 31 seconds the game asks twice whether it still holds, and
    // neither logs in nor fetches the list again.
    EXPECT_EQ(game.portal.TakeRequests(), (Names{"ping", "ping"}));
    EXPECT_EQ(game->TextOf("AccountButton"), TestPortal::kUsername);
    ExpectNoSecretKept(game);

    // Without a keyring the token is gone with the run. The library holds nothing new, and needs no backup.
    game.Restart([&] { game.keyring = std::make_shared<CredentialStore>(); });
    game->WaitFor("LoginScreen");
    game.LogIn();
    EXPECT_EQ(Backups(game).size(), 0u);
    EXPECT_FALSE(Service().IsRepositorySyncRequired());
}

// The name must be in the library, as the result is used without a test. The tests copy what they
// need before a new login, which may replace the records.
const QuestModel::QuestDTO& RecordOf(const std::string& name) {
    return *Library().FindRecord(QuestModel::QuestDTO::GenerateQuestID(name));
}

TEST(Login, KeepsWhatTheSameAccountHasNotSentAndPutsAsideAnotherAccountsUntilItIsBack) {
    PortalGame game;
    for (const char* name : {"Alpha", "Beta", "Old"})
        game.portal.PutQuest(name, SampleContent(), "2024-05-06T07:08:09Z");
    // It claims to come from the future, and so is no newer than the copy here.
    game.portal.PutQuest("Liar", SampleContent(), "2999-01-01T00:00:00Z");
    game.LogIn();
    // Both are saved again here after the login, so the copies on this computer are newer than the
    // moment they were fetched.
    SaveQuests(game, {"Beta", "Liar"});
    const QuestModel::QuestDTO edited = RecordOf("Beta");
    // Beta is removed, but not sent again.
    game.portal.AnswerOnce("create", {500});
    game->Run(1.6f);
    game->Tap("QuestSyncButton");
    game.Answer(ScriptTerms::Vexo_MainMenuScene_SyncScreen_MsgBox::UnknownErrorTitle);
    // Saved after the failed synchronisation, so the portal has never heard of Gamma, while Beta
    // was there once and is gone.
    SaveQuests(game, {"Gamma"});
    const std::string newer = QuestModel::QuestDTO(QuestModel::Quest(4, 6)).GetQuestData();
    game.portal.PutQuest("Old", newer, "2026-01-01T00:00:00Z");

    const std::string olderOld = RecordOf("Old").GetQuestData();
    // Only Old is named as replaced, because only its copy on the portal is newer. Beta and Gamma
    // stay as quests that were not sent yet, and are not taken for quests deleted elsewhere.
    LogInAgain(game, TestPortal::kUsername, TestPortal::kPassword, 0, {"Old"});
    EXPECT_EQ(NamesInLibrary(), (Names{"Alpha", "Liar", "Old", "Beta", "Gamma"}));
    EXPECT_EQ(RecordOf("Beta"), edited);
    EXPECT_EQ(RecordOf("Old").GetQuestData(), newer);
    ASSERT_EQ(Backups(game).size(), 1u) << "the older form of Old";
    EXPECT_TRUE(Text::Contains(Files::Read(game.PathOf(Backups(game)[0])), olderOld));
    Synchronise(game);
    EXPECT_EQ(NamesOn(game.portal), (Names{"Alpha", "Beta", "Gamma", "Liar", "Old"}));
    // The date from the future is gone from the portal: the synchronisation sent the copy from
    // here with its own date.
    EXPECT_NE(game.portal.Quests()["Liar"]["created"], "2999-01-01T00:00:00Z");

    // All five quests belong to the first account, so they are put aside and the second account
    // starts with an empty library.
    LogInAgain(game, TestPortal::kOtherUsername, TestPortal::kOtherPassword, 5);
    EXPECT_EQ(Library().Count(), 0);
    SaveQuests(game, {"Delta"});

    // Now Delta is the one that is put aside, and the five come back. All of them had been sent
    // before, so nothing waits for a synchronisation.
    LogInAgain(game, TestPortal::kUsername, TestPortal::kPassword, 1);
    EXPECT_EQ(NamesInLibrary(), (Names{"Alpha", "Beta", "Gamma", "Liar", "Old"}));
    EXPECT_FALSE(Service().IsRepositorySyncRequired());

    LogInAgain(game, TestPortal::kOtherUsername, TestPortal::kOtherPassword, 5);
    EXPECT_EQ(NamesInLibrary(), Names{"Delta"});
    Synchronise(game);
    // The synchronisation of the second account sends Delta to that account alone and leaves the
    // quests of the first as they were.
    EXPECT_EQ(NamesOn(game.portal), (Names{"Alpha", "Beta", "Gamma", "Liar", "Old"}));
    EXPECT_EQ(game.portal.Quests(TestPortal::kOtherUsername).size(), 1u);
    // Still only the backup made for Old: quests that are put aside for their account do not count
    // as a backup.
    EXPECT_EQ(Backups(game).size(), 1u);
}

/// As the portal writes a date.
std::string PortalDate(DateTime date) {
    // Whole seconds in UTC, such as 2024-05-06T07:08:09Z. The T is set between two separate
    // formats.
    return date.Format("yyyy-MM-dd", DateTime::Zone::Utc) + "T" + date.Format("HH:mm:ss", DateTime::Zone::Utc) + "Z";
}

TEST(Login, BringsBackNothingThatWasDeletedOrReplacedHereUntilASynchronisationHasSentIt) {
    PortalGame game;
    for (const char* name : {"Kept", "Deleted"}) game.portal.PutQuest(name, SampleContent(), "2024-05-06T07:08:09Z");
    game.LogIn();
    game.now = game.now.AddSeconds(60);
    // The portal refuses the removal once, so the quest is deleted here but still there, which is
    // the state that the next logins have to cope with.
    game.portal.AnswerOnce("remove", {500});
    game->Tap("LoadQuestButton");
    game->Tap("Quest_Deleted");
    game->Tap("RemoveButton");
    game->Tap("DeleteConfirmation/MiddlePanel/YesButton");
    game.Answer(ScriptTerms::Vexo_MainMenuScene_SyncScreen_MsgBox::UnknownErrorTitle);
    EXPECT_EQ(NamesOn(game.portal), (Names{"Deleted", "Kept"}));

    LogInAgain(game, TestPortal::kUsername, TestPortal::kPassword);
    EXPECT_EQ(NamesInLibrary(), Names{"Kept"});
    // A second login checks that the deletion is remembered until it has been sent, and not only
    // up to the first login after it.
    LogInAgain(game, TestPortal::kUsername, TestPortal::kPassword);
    EXPECT_EQ(NamesInLibrary(), Names{"Kept"});
    Synchronise(game);
    EXPECT_EQ(NamesOn(game.portal), Names{"Kept"});
    // Made again on another device since, it is a new quest.
    game.portal.PutQuest("Deleted", SampleContent(), PortalDate(game.now.AddSeconds(60)));
    LogInAgain(game, TestPortal::kUsername, TestPortal::kPassword);
    EXPECT_EQ(NamesInLibrary(), (Names{"Deleted", "Kept"}));

    // Yes to a library from a code promises that the next synchronisation makes the portal's quests these.
    const std::int64_t date = game.now.ToTicks();
    game.portal.Serve(
        "/school/quests.xml",
        {200, QuestModel::QuestLibraryDocument{0, {{"Full", date, SampleContent()}, {"Every", date, SampleContent()}}}
                  .AsXML()});
    game.now = game.now.AddSeconds(60);
    ShowToCamera(game, game.portal.Url() + "/school/quests.xml");
    game->Tap("QuestButtons/ScanQRButton");
    game->WaitFor("ReplaceLibraryConfirmation", 1e5f);
    // No is not asked again while the code is still held up, however many frames the camera sends meanwhile.
    game->Tap("ReplaceLibraryConfirmation/MiddlePanel/NoButton");
    // Measures real time and not game time, because the decoder runs in real time. It steps one
    // frame at a time and returns as soon as the question appears.
    const auto isAskedWithin = [&](double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            game->Step(1);
            if (game->IsShown("ReplaceLibraryConfirmation")) return true;
        }
        return false;
    };
    EXPECT_FALSE(isAskedWithin(2));
    // Then a blank picture, for as many searches as it takes a code to count as out of sight: a busy machine may
    // finish only a few in a second.
    game.camera->pictures = {std::make_shared<Bitmap>(Bitmap{640, 640, Bytes(4 * 640 * 640, 230)})};
    const Ref<QRScanner> scanner = Scenes::Find<QRScanner>(Search::All);
    ASSERT_TRUE(scanner);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Counts finished searches, each seen as a change from decoding to not decoding: the states 0,
    // 1, 1, 0 make one. After 30 seconds the loop gives up, so that a decoder that hangs cannot
    // hold the test for ever.
    for (int searches = 0, wasDecoding = 0; searches < 8 && std::chrono::steady_clock::now() < giveUp;) {
        game->Step(1);
        const bool decoding = scanner->IsDecoding();
        searches += wasDecoding && !decoding;
        wasDecoding = decoding;
        ASSERT_FALSE(game->IsShown("ReplaceLibraryConfirmation"));
    }
    ShowToCamera(game, game.portal.Url() + "/school/quests.xml");
    game->WaitFor("ReplaceLibraryConfirmation", 1e5f);
    // One download for each time the code was held up. The many frames that showed it after the No
    // must not have fetched the file again.
    EXPECT_EQ(std::ranges::count(game.portal.TakeRequests(), "file"), 2);
    game->Tap("ReplaceLibraryConfirmation/MiddlePanel/YesButton");
    EXPECT_EQ(NamesInLibrary(), (Names{"Full", "Every"}));
    // Until the synchronisation the portal still has Kept and Deleted. Neither of these logins may
    // mix them into the library that replaced them.
    for (int login = 0; login < 2; ++login) {
        LogInAgain(game, TestPortal::kUsername, TestPortal::kPassword);
        EXPECT_EQ(NamesInLibrary(), (Names{"Full", "Every"}));
    }
    Synchronise(game);
    EXPECT_EQ(NamesOn(game.portal), (Names{"Every", "Full"}));
    LogInAgain(game, TestPortal::kUsername, TestPortal::kPassword);
    EXPECT_FALSE(Service().IsRepositorySyncRequired());
}

TEST(Login, ADamagedLibraryGivesBackWhatCanBeReadAndThePortalLosesNothingOfIt) {
    PortalGame game;
    game.portal.PutQuest("On the portal", SampleContent(), "2024-05-06T07:08:09Z");
    game.LogIn();
    SaveQuests(game, {"Only here", "Only here too"});
    const std::string whole = Files::Read(game.PathOf("quests.xml"));
    // Marks the start of the last record. The first case below cuts the text halfway between this
    // point and the end of that record, so two records remain whole and one is lost.
    const size_t third = whole.find("<quest name=\"Only here too\"");
    // The end tag is taken off and 200,000 tags are opened that are never closed. A parser that
    // calls itself for each level could run out of stack on this.
    std::string deep = whole.substr(0, whole.rfind("</quests>"));
    for (int i = 0; i < 200'000; ++i) deep += "<x>";
    std::string huge = whole;
    // A comment of 50 MB stands before the last record, so that record comes back only if reading
    // goes on past it.
    huge.insert(third, "<!--" + std::string(50 << 20, ' ') + "-->");

    // Each case is made from the same whole file, so a round does not depend on the damage done in
    // the one before. The names are those that the file itself must give back, and the number is
    // how many it could not.
    const struct {
        const char* damage;
        std::string xml;
        Names broughtBack;
        int lost;
    } cases[] = {
        {"cut inside the last record",
         whole.substr(0, (third + whole.find("/>", third)) / 2),
         {"On the portal", "Only here"},
         1},
        {"a garbled record",
         std::string(whole).replace(whole.find("data=\""), 6, "data="),
         {"Only here", "Only here too"},
         1},
        {"a root date that is no number",
         Text::Replace(whole, "lastModificationDate=\"", "lastModificationDate=\"x"),
         {"On the portal", "Only here", "Only here too"},
         0},
        {"200,000 levels", deep, {"On the portal", "Only here", "Only here too"}, 0},
        {"50 MB", huge, {"On the portal", "Only here", "Only here too"}, 0},
    };
    for (const auto& [damage, xml, broughtBack, lost] : cases) {
        SCOPED_TRACE(damage);
        // Taken before the damage, since these are the quests that a synchronisation with a
        // shortened library could delete.
        const auto portalBefore = NamesOn(game.portal);
        ExpectLoggedError("could not be read whole");
        // A login would otherwise go on, and its synchronisation delete on the portal what did not come back.
        game.Restart([&] { Files::Write(game.PathOf("quests.xml"), xml); });
        game->WaitFor("LoginScreen");
        EXPECT_EQ(NamesInLibrary(), broughtBack);
        const std::string box = AnswerWithMessage(game, Box::LibraryDamagedTitle);
        game.LogIn();
        game->Tap("LoadQuestButton");
        // The box at the start and the notice in the library must give the same figures. In the
        // first case these are 2 quests brought back and 1 lost.
        for (const std::string& notice : {box, game->TextOf("ReadProblems/Texts/UnreadableFile")}) {
            for (const std::string& figure : {Text::Format(": {0}.", broughtBack.size()), Text::Format(": {0}.", lost)})
                EXPECT_TRUE(Text::Contains(notice, figure)) << notice;
            EXPECT_TRUE(Text::Contains(notice, game.PathOf("quests.xml.damaged"))) << notice;
        }
        EXPECT_EQ(Files::Read(Library().GetSalvage()->damagedFileKeptAs), xml);
        game->Tap("QuestLoadScreen/Header/BackButton");
        // A quest that the file lost but the portal has must be back after the login, as in the
        // garbled case, where On the portal is missing from the file.
        for (const std::string& name : portalBefore) EXPECT_TRUE(Library().ExistsByName(name)) << name;
        // When the library and the portal already agree there is nothing to send, and this step is
        // left out.
        if (Service().IsRepositorySyncRequired()) Synchronise(game);
        for (const std::string& name : portalBefore) EXPECT_TRUE(game.portal.Quests().contains(name)) << name;
        for (const std::string& name : broughtBack) EXPECT_TRUE(game.portal.Quests().contains(name)) << name;
    }
}

TEST(Login, EveryRefusalEndsInItsBoxAndChangesNothing) {
    PortalGame game;
    TestPortal elsewhere;
    SaveQuests(game, {"Mine"});
    const std::string before = Files::Read(game.PathOf("quests.xml"));
    // After each refusal the screen must not stay locked, nobody may be logged in, and the library
    // file must be the same to the byte. The form keeps its text, so the next refusal can follow
    // at once.
    const auto expectRefusal = [&](Term title) {
        game->Tap("LogInButton");
        game.Answer(title);
        EXPECT_FALSE(game->IsShown("GuiScreenLock") || Service().IsLoggedIn());
        EXPECT_EQ(Files::Read(game.PathOf("quests.xml")), before);
    };

    game.TypeLogin("Other school");
    expectRefusal(Box::InvalidCredentialsTitle);
    game.TypeLogin(TestPortal::kInstitution, TestPortal::kUsername, "guess");
    expectRefusal(Box::InvalidCredentialsTitle);
    game.TypeLogin("..");
    expectRefusal(Box::UnknownErrorTitle);

    game.TypeLogin();
    // The replies to authorize fail the first step. Those to list come after the account was
    // accepted, so the login has to be undone. One reply is cut off right after the real token,
    // which must not turn up in the log or in a file at the end.
    const std::pair<const char*, TestPortal::Reply> nonsense[] = {
        {"authorize", {500}},
        {"authorize", {200, std::string(R"({"token": ")") + TestPortal::kToken}},
        {"authorize", {200, R"({"token": 5, "identifier": "u"})"}},
        {"authorize", {.status = 307, .location = elsewhere.Url() + "/"}},
        {"list", {.status = 302, .location = elsewhere.Url() + "/"}},
        {"list", {503}},
        {"list", {200, "<html>"}},
        {"list", {200, "{}"}},
        {"list", {200, R"([{"name": "abc", "content": "", "created": "soon"}])"}},
    };
    for (const auto& [request, reply] : nonsense) {
        SCOPED_TRACE(request + reply.body);
        game.portal.AnswerOnce(request, reply);
        expectRefusal(Box::UnknownErrorTitle);
    }
    // Neither redirect was followed. A 307 repeats the request with its body, so following it
    // would hand the password to another server.
    EXPECT_EQ(elsewhere.TakeRequests(), Names{});

    bool desktopWasAnswered = false;
    QObject window;
    // A timer of zero fires once Qt handles its events. The flag therefore shows that the desktop
    // was still answered while the login waited for a reply that never came.
    QTimer::singleShot(0, &window, [&] { desktopWasAnswered = true; });
    // Shortens the wait, so that the stalled reply is given up after half a second.
    game.network->patienceSeconds = 0.5f;
    game.portal.AnswerOnce("authorize", {.stalls = true});
    expectRefusal(Box::UnknownErrorTitle);
    EXPECT_TRUE(desktopWasAnswered);

    game.network->isReachable = false;
    expectRefusal(Box::NoInternetConnectionTitle);
    ExpectNoSecretKept(game);
}

TEST(Login, NothingIsSentWithoutATrustedCertificate) {
    PortalGame game;
    TestPortal impostor(/*isTrusted=*/false);
    // The first address has a certificate that is not trusted, the second is the same server
    // without encryption. In both cases the login must end before a request arrives there.
    for (const std::string& url : {impostor.Url(), Text::Replace(impostor.Url(), "https", "http")}) {
        game.Restart([&] { Settings::Set("portalUrl", url); });
        game->WaitFor("LoginScreen");
        game.TypeLogin();
        game->Tap("LogInButton");
        game.Answer(Box::UnknownErrorTitle);
    }
    EXPECT_EQ(impostor.TakeRequests(), Names{});
    EXPECT_TRUE(WasLogged("is not an HTTPS address"));
}

TEST(Login, TakesTheAccountFromAnotherDeviceOnlyWhenToldTo) {
    PortalGame game;
    game.portal.LogInElsewhere();
    game.TypeLogin();
    game->PressKey(Key::Enter);
    // The second Enter comes while the first login is under way and must not start another: one
    // authorize is all that the portal sees. The No afterwards sends nothing either.
    game->PressKey(Key::Enter);
    game.Answer(Box::LoggedInOnAnotherDeviceTitle, "NoButton");
    EXPECT_EQ(game.portal.TakeRequests(), Names{"authorize"});

    game->Tap("LogInButton");
    game.Answer(Box::LoggedInOnAnotherDeviceTitle, "YesButton");
    game->WaitFor("MainMenuScreen", 2);
}

TEST(Login, ByQRCode) {
    PortalGame game;
    game->Tap("LoginScreen/Welcome/Choice/Ways/ScanQRButton");
    game->Run(0.4f);
    game->Screenshot("vexo-no-camera");

    // A readable code with other content must be refused on the spot, before the portal is asked
    // anything.
    ShowToCamera(game, "https://example.org/");
    game->Tap("NoCameraFoundLayer/RetryButton");
    ScanUntil(game, "InvalidQRCodeLayer");
    game->Screenshot("vexo-invalid-code");
    EXPECT_EQ(game.portal.TakeRequests(), Names{});

    ShowToCamera(game, LoginCode());
    game->Tap("InvalidQRCodeLayer/RetryButton");
    // The code holds all three fields, so the login goes through to the main menu without another
    // tap.
    ScanUntil(game, "MainMenuScreen");
    EXPECT_EQ(Service().GetUser()->GetInstitutionId(), TestPortal::kInstitution);
    ExpectNoSecretKept(game);
}

TEST(Login, TheOfflineAccountOfTheScriptNeedsNoPortal) {
    PortalGame game;
    const TempFolder config;
    const std::string file = Files::Join(config.Path(), "lumaro/settings.json");
    // A setting that exists already, to see that the script adds its account and leaves the rest
    // alone.
    Files::Write(file, R"({"questSalt": "kept"})");
    // The script reads four lines: institution, user name and the password twice. Its settings
    // folder is turned to a temporary one, so the settings of whoever runs the tests are not
    // touched.
    const std::string command =
        Text::Format(R"(printf 'Szkoła\nAnna\nsesame\nsesame\n' | XDG_CONFIG_HOME='{0}' '{1}' >/dev/null)",
                     config.Path(), LUMARO_TOOLS "/offline-login");
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(Text::Contains(Files::Read(file), "sesame"));

    game.network->isReachable = false;
    // The account is not in the settings that the game uses yet, so the same login still needs the
    // portal and fails without it.
    game.TypeLogin("Szkoła", "Anna", "sesame");
    game->Tap("LogInButton");
    game.Answer(Box::NoInternetConnectionTitle);

    Settings::Override(file);
    EXPECT_EQ(Settings::Get("questSalt"), "kept");
    SaveQuests(game, {"Mine"});
    game->Tap("LogInButton");
    game->WaitFor("MainMenuScreen", 2);

    game.network->isReachable = true;
    // A hundred days are far more than a portal login lasts without a check, yet this account must
    // not be asked for one, even though the portal can be reached again.
    game.now = game.now.AddDays(100);
    game.Restart();
    SaveQuests(game, {"Later"});
    game->Run(2);
    EXPECT_TRUE(game->IsShown("MainMenuScreen"));
    EXPECT_FALSE(game->IsShown("MessageBox") || Service().IsRepositorySyncRequired());
    EXPECT_EQ(Library().Count(), 2);

    // This account's quests are nowhere else, so it is told of a damage too, once.
    ExpectLoggedError("could not be read whole");
    const std::string whole = Files::Read(game.PathOf("quests.xml"));
    // Cuts the file 20 characters into its last record, so one of the two quests is left whole.
    game.Restart([&] { Files::Write(game.PathOf("quests.xml"), whole.substr(0, whole.rfind("<quest ") + 20)); });
    game->WaitFor("MainMenuScreen", 2);
    const std::string box = AnswerWithMessage(game, Box::LibraryDamagedTitle);
    // One came back, and one could not.
    int ones = 0;
    for (size_t at = box.find(": 1."); at != std::string::npos; at = box.find(": 1.", at + 1)) ++ones;
    EXPECT_EQ(ones, 2) << box;
    EXPECT_TRUE(Text::Contains(box, game.PathOf("quests.xml.damaged"))) << box;
    EXPECT_EQ(Library().Count(), 1);
    game.Restart();
    game->Run(2);
    EXPECT_FALSE(game->IsShown("MessageBox"));

    Service().Logout(true, false);
    // No requests were taken before, so this covers the whole test, including the time when the
    // portal could be reached.
    EXPECT_EQ(game.portal.TakeRequests(), Names{});
}

TEST(StoredUser, ATokenInTheRecordMovesToTheKeyringAndRubbishOrALostLibraryLogsOut) {
    PortalGame game;
    // Gives the account a library file, even if an empty one. Without the file the game would log
    // out at the start, as the last case shows.
    Library().Initialize({});
    const auto restartWith = [&](const std::string& record) {
        Preferences::SetString("VexoUser", record);
        Preferences::Save();
        game.Restart();
        game->Step(3);
    };
    // The outer braces are added apart from the rest, because Format uses braces for its own
    // places.
    restartWith(std::string("{") +
                Text::Format(R"("institutionId": "{0}", "userId": "{1}", "username": "Anna", "token": "{2}")",
                             TestPortal::kInstitution, TestPortal::kUserId, TestPortal::kToken) +
                "}");
    EXPECT_TRUE(game->IsShown("MainMenuScreen"));
    EXPECT_EQ(game.keyring->Read("VexoUser"), TestPortal::kToken);
    ExpectNoSecretKept(game);

    // The record as the game has rewritten it, now without the token. It is used again below as a
    // good record.
    const std::string record = Preferences::GetString("VexoUser");
    restartWith("[1, 2");
    EXPECT_TRUE(game->IsShown("LoginScreen"));

    // The token and the record are both good again, so the missing library file is the only reason
    // left to log out.
    game.keyring->Write("VexoUser", TestPortal::kToken);
    Files::Remove(Library().GetFullFilename());
    restartWith(record);
    EXPECT_TRUE(game->IsShown("LoginScreen"));
}

TEST(StoredUser, ALibraryOfAnotherAccountLogsOutRatherThanGoToThisOne) {
    PortalGame game;
    game.LogIn();
    SaveQuests(game, {"Theirs"});
    // As a kill between the new library and the record of who is logged in leaves it.
    game.Restart([&] {
        const std::string path = game.PathOf("quests.xml");
        // The mark of the account in the file now begins with another word, so the library belongs
        // to somebody else than the user on record.
        Files::Write(path, Text::Replace(Files::Read(path), "account=\"", "account=\"another"));
    });
    game->WaitFor("LoginScreen");
    game->Run(2);
    // The quest was never sent before the restart, so an empty portal shows that the game did not
    // synchronise a library of another account.
    EXPECT_TRUE(game.portal.Quests().empty());
    // It goes aside for its own account.
    game.TypeLogin();
    game->Tap("LogInButton");
    EXPECT_TRUE(Text::Contains(AnswerWithMessage(game, Box::QuestsPutAsideTitle), "1"));
    game->WaitFor("MainMenuScreen", 5);
    EXPECT_EQ(NamesInLibrary(), Names{});
}

/// Set before Qt starts, this keeps the tests away from the developer's own keyring.
[[maybe_unused]] const int kNoSessionBus = setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

TEST(StoredUser, WithoutAKeyringASecretLastsForTheRun) {
    const GameDriver game;
    QtCredentials run;
    run.Write("Test", "secret");
    EXPECT_EQ(run.Read("Test"), "secret");
    // Another object does not find the secret: without a keyring it lives in the object that wrote
    // it and nowhere else.
    EXPECT_EQ(QtCredentials().Read("Test"), std::nullopt);
    run.Erase("Test");
    EXPECT_EQ(run.Read("Test"), std::nullopt);
}

TEST(TokenCheck, EveryRefusalIsExplainedAndLogsOut) {
    // The status and the code count together: INVALID_TOKEN means another device with 400, but a
    // removed account with 404. A blocked account is also logged out at the portal, so there a
    // second request is expected.
    const struct {
        TestPortal::Reply reply;
        Term title;
        const char* button;
        Names requests = {"ping"};
    } cases[] = {
        {{401}, Check::LoggedInOnAnotherDeviceTitle, "OKButton"},
        {{400, R"({"code": "INVALID_TOKEN"})"}, Check::LoggedInOnAnotherDeviceTitle, "OKButton"},
        {{404, R"({"code": "INVALID_TOKEN"})"}, Check::AccountRemoveTitle, "OKButton"},
        {{400, R"({"code": "USERSUBACCOUNT_NOT_FOUND"})"}, Check::AccountRemoveTitle, "OKButton"},
        {{403, "<html>"}, Check::AccountBlockedTitle, "CancelButton", {"ping", "logout"}},
        {{400, R"({"code": "USERSUBACCOUNT_BLOCKED"})"},
         Check::AccountBlockedTitle,
         "CancelButton",
         {"ping", "logout"}},
        {{500, "[]"}, Check::UnknownErrorTitle, "CancelButton"},
    };
    PortalGame game;
    // Longer frames make the 65 seconds of each round 650 frames.
    game->frameSeconds = 0.1f;
    for (const auto& [reply, title, button, requests] : cases) {
        SCOPED_TRACE(std::to_string(reply.status) + reply.body);
        game.LogIn();
        game.portal.AnswerOnce("ping", reply);
        // Long enough for the game to send its regular check by itself, which then gets the
        // prepared reply.
        game->Run(65);
        game.Answer(title, button);
        game->WaitFor("LoginScreen", 5);
        game.FinishLoading();
        EXPECT_EQ(game.portal.TakeRequests(), requests);
        // The record of the user and the token have to go together, or the next start would find
        // half a login.
        EXPECT_FALSE(Preferences::Has("VexoUser") || game.keyring->Read("VexoUser"));
    }
}

TEST(TokenCheck, HoldsForTwentyOneDaysOffline) {
    PortalGame game;
    game.LogIn();
    game.network->isReachable = false;
    // Exactly 21 days, which is 1,814,400 seconds, still hold. One second more, added below, does
    // not.
    game.now = game.now.AddSeconds(21 * 24 * 3600);
    game.Restart();
    game->Run(1);
    EXPECT_FALSE(game->IsShown("MessageBox"));

    game.now = game.now.AddSeconds(1);
    game->Run(30);
    game.Answer(Check::OnlineValidationRequiredTitle, "RetryButton");
    // A retry without a network must bring the same question again and not let the user through.
    game->WaitFor("MessageBox", 2);
    game.network->isReachable = true;
    game.Answer(Check::OnlineValidationRequiredTitle, "RetryButton");
    game->Run(2);
    EXPECT_FALSE(game->IsShown("TokenValidationScreen"));

    // That check began another three weeks.
    game.network->isReachable = false;
    game.now = game.now.AddDays(20);
    game.Restart();
    // Twenty days after the successful check are within the limit. Two more make 22, and the
    // question comes back.
    EXPECT_EQ(Service().ValidateUserToken(), VexoCloudService::TokenValidationResult::Success);
    game.now = game.now.AddDays(2);
    game->Run(30);
    // Declining the check ends the login, so the game goes back to the login screen.
    game.Answer(Check::OnlineValidationRequiredTitle, "CancelButton");
    game->WaitFor("LoginScreen", 5);
}

}  // namespace
