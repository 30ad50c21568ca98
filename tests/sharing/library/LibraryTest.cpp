/*
 * Drives the whole game through its quest library by tapping named widgets, then compares what the
 * screen says with the repository and with the files on disk. The Library fixture gives the game a
 * gallery, a camera and a network that a test can change while the game runs. Stock fills the
 * repository before a list is opened, and Listed reads the list back as shown. The portal tests
 * use a game that is logged in to a test portal, and also look at what reaches that portal. The
 * last test walks through the windows in three languages and checks their layout.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/Gallery.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/text/Localization.h"
#include "playing/VexoGame.h"
#include "playing/portal/PortalGame.h"
#include "quest/model/storage/QuestLibraryDocument.h"
#include "quest/samples/SampleQuests.h"
#include "sharing/library/QuestQRCode.h"
#include "sharing/library/QuestWindowsManager.h"
#include "shell/LoadingSceneManager.h"
#include "support/LogWatch.h"
#include "terms/Vexo.h"
#include "webcam/Shot.h"

using namespace QuestModel;

namespace {

using Names = std::vector<std::string>;

// The folder has to be declared before the path, whose initialiser asks it for its location. The
// path is a field of its own so that a test can point the gallery elsewhere while the temporary
// folder stays.
struct FolderGallery : Gallery {
    std::string GalleryPath() override { return path; }

    TempFolder folder;
    std::string path = folder.Path();
};

// Answers every request with a copy of the same reply, so one assignment serves any number of
// downloads. The addresses pile up over the whole test, and an address that is refused before any
// request leaves no entry.
struct OneReply : Network {
    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override {
        addresses.push_back(request.url);
        return std::make_unique<HttpExchange>(reply);
    }

    HttpResponse reply;
    Names addresses;
};

/// Saves the quests a minute apart. Those with a "+" have a backpack and star goals.
void Stock(const Names& names) {
    // Starting a day back keeps the dates in the past, since the quests are only a minute apart.
    DateTime date = DateTime::Now().AddDays(-1);
    for (const std::string& name : names) {
        const QuestPtr quest = name.ends_with('+') ? MakeQuestWithEveryClass() : std::make_shared<Quest>(6, 8);
        // The inner assignment moves the outer date on by a minute, and the capture keeps a copy
        // of the result. The clock therefore stands still during a save, and three names get the
        // start plus 1, 2 and 3 minutes.
        DateTime::SetClock([date = date = date.AddSeconds(60)] { return date; });
        GetQuestRepository().Save(*quest, name);
    }
    // Takes the frozen clock away, or whatever the game saves later would carry the minute of the
    // last quest here.
    DateTime::SetClock({});
}

// Reads the labels of the thumbnails in their order on the screen and not the repository, so the
// result shows sorting and filtering, and leaves out records that got no thumbnail.
Names Listed(GameDriver& game) {
    Names names;
    for (const auto* item : game.Find("Quests/Viewport/Content").FindAllInChildren<QuestThumbnail>())
        names.push_back(item->questNameLabel->GetText());
    return names;
}

// The A key with its flag set comes before the typing, so that the new name replaces the text
// already in the field instead of being added to it.
void TypeName(GameDriver& game, const std::string& name) {
    game.Tap("SaveQuestWindow/Window/QuestName");
    game.PressKey(Key::A, true);
    game.Type(name);
}

/// The poster as a cheap camera sees it when a teacher holds the code up to it.
SharedBitmap Photograph(Bitmap poster, float codeColumn, Random& random) {
    Webcam::Table table({2600, 1800}, random);
    // OpenCV takes rows before columns and uses the pixels where they lie. The poster is a
    // parameter by value, so these pixels can be written to and last until the function returns.
    table.Lay(Webcam::Image(poster.height, poster.width, reinterpret_cast<cv::Vec4b*>(poster.rgba.data())),
              {1300, 900});
    // The code's column is counted from table column 500: 1251 aims at column 1751 and 1234 at
    // 1734, both to the right of the middle at 1300, where the poster lies. The other figures make
    // the picture small, turned, slanted, blurred, noisy and unevenly lit.
    const Webcam::Shot shot{.frame = {640, 480},
                            .target = {500 + codeColumn, 900},
                            .zoom = 0.6f,
                            .turn = 4,
                            .slant = 6,
                            .slantTowards = 40,
                            .blur = 0.6f,
                            .noise = 4,
                            .light = 0.9f,
                            .shade = 0.25f};
    const Webcam::Image picture = shot.Photograph(table);
    // The pixels are copied, as the picture ends with this function. Taking them in one run relies
    // on rows that are stored without gaps.
    return std::make_shared<Bitmap>(Bitmap{picture.cols, picture.rows, Bytes(picture.datastart, picture.dataend)});
}

// Most tests start from the main menu, where the buttons for scanning and for the library are. A
// tap on a widget that cannot be tapped throws, so a missing window or a disabled button ends a
// test at that line.
class Library : public testing::Test {
protected:
    // Hands the text to the scanner as if it had been decoded, without a camera or a decoder. A
    // few frames then let the answer, a preview or a box, appear. The main menu must be showing.
    void Scan(const std::string& text) {
        game->Tap("QuestButtons/ScanQRButton");
        game->Find("ScanQRScreen").Get<QuestQRCodeScanner>().OnQRCodeDecoded(text);
        game->Step(3);
    }

    // The picture is in place before the scan screen opens, so that the camera has it from the
    // start. Unlike Scan, this goes through the real decoder.
    void ShowToCamera(SharedBitmap picture) {
        camera->pictures = {std::move(picture)};
        game->Tap("QuestButtons/ScanQRButton");
        // The decoder works in real time, while the game's seconds fly by.
        game->WaitFor("QuestPreviewLayer", 1e5f);
    }

    // The test and the game share these three objects, so a new path, picture or reply set here is
    // what the running game meets next.
    std::shared_ptr<FolderGallery> gallery = std::make_shared<FolderGallery>();
    std::shared_ptr<PictureCamera> camera = std::make_shared<PictureCamera>();
    std::shared_ptr<OneReply> network = std::make_shared<OneReply>();
    // Declared last, since the function given to it reads the three members above through this.
    // They are built before the game and outlive it.
    VexoGame game{{.prepare = [this](Engine& engine) {
        engine.Install<Gallery>(gallery);
        engine.Install<CameraDevice>(camera);
        engine.Install<Network>(network);
    }}};
};

}  // namespace

TEST_F(Library, SortsFiltersAndPagesThroughWhatCanBeRead) {
    Stock({"Banana", "cherry+", "apple"});
    std::vector<QuestDTO> records = GetQuestRepository().GetRecords();
    // The repository takes a record whose data is no quest. It must also stay there when another
    // quest is deleted, which the last line of this test checks.
    records.emplace_back("Broken", 0, "AAAA");
    GetQuestRepository().Initialize(records);
    ExpectLoggedError("\"Broken\" cannot be read");
    // A record without its data counts too, as one that the file keeps.
    const std::string path = game.PathOf("quests.xml");
    Files::Write(path, Text::Replace(Files::Read(path), "</quests>",
                                     R"(<quest name="No data" lastUpdatedDate="1" code="null"/></quests>)"));

    game->Tap("LoadQuestButton");
    // The two are Broken, whose data makes no quest, and the record added to the file just above.
    // The file as a whole is well formed, so the notice about an unreadable file stays hidden.
    EXPECT_TRUE(Text::Contains(game->TextOf("ReadProblems/Texts/UnreadableQuests"), ": 2."));
    EXPECT_FALSE(game->IsShown("ReadProblems/Texts/UnreadableFile"));
    // Newest first, oldest first, then by name in both directions. The names are compared without
    // regard to case: by character codes Banana would come before apple.
    const Names orders[] = {{"apple", "cherry+", "Banana"},
                            {"Banana", "cherry+", "apple"},
                            {"apple", "Banana", "cherry+"},
                            {"cherry+", "Banana", "apple"}};
    for (int option = 0; option < 4; ++option) {
        game->Tap("SortOption");
        game->Tap("List/Option" + std::to_string(option));
        EXPECT_EQ(Listed(*game), orders[option]);
    }

    // The last order chosen is cherry+, Banana, apple. The page after Banana is therefore apple,
    // and as nothing follows it the button for the next page cannot be tapped again.
    game->Tap("Quest_Banana");
    game->Tap("Pages/NextButton");
    EXPECT_EQ(game->TextOf("Heading/Name"), "apple");
    EXPECT_THROW(game->Tap("Pages/NextButton"), std::runtime_error);
    game->Tap("QuestPreviewWindow/Window/CloseButton");

    // Only cherry+ was made with a backpack, so it alone passes this filter.
    game->Tap("InventoryFilter");
    EXPECT_EQ(Listed(*game), Names{"cherry+"});
    game->Tap("Quest_cherry+");
    game->Tap("RemoveButton");
    game->Tap("DeleteConfirmation/MiddlePanel/YesButton");
    EXPECT_FALSE(game->IsShown("QuestPreviewWindow"));
    // Banana and apple still exist but do not pass the filter, so the message is the one about
    // filters and not the one about an empty library.
    EXPECT_TRUE(game->IsShown("NoQuestsWithFilters"));
    EXPECT_TRUE(GetQuestRepository().ExistsByName("Broken"));
}

TEST_F(Library, SaysWhereItKeptAFileThatCouldNotBeRead) {
    ExpectLoggedError("could not be read");
    // The file is overwritten as part of the restart, so the new run is the first to read the
    // damaged text.
    game.Restart([&] { Files::Write(game.PathOf("quests.xml"), "<quests><quest name="); });
    game->WaitFor("MainMenuScreen");
    // The teacher of the offline account is told at once, and the library says it again.
    game->Tap("LibraryNoticeScreen/MessageBoxLayer/MessageBox/Buttons/OKButton");
    game->Tap("LoadQuestButton");
    EXPECT_TRUE(game->IsShown("NoQuestExists"));
    const std::string notice = game->TextOf("ReadProblems/Texts/UnreadableFile");
    const std::string kept = game.PathOf("quests.xml.damaged");
    EXPECT_TRUE(Text::Contains(notice, kept)) << notice;
    // The damaged file is kept byte for byte under its new name, so that nothing in it is lost to
    // a later save.
    EXPECT_EQ(Files::Read(kept), "<quests><quest name=");
    EXPECT_FALSE(game->IsShown("ReadProblems/Texts/UnreadableQuests"));

    // It says so until the end of the run, also after a new quest is saved.
    game->Tap("QuestLoadScreen/Header/BackButton");
    Stock({"New"});
    game->Tap("LoadQuestButton");
    EXPECT_EQ(Listed(*game), Names{"New"});
    EXPECT_TRUE(game->IsShown("ReadProblems/Texts/UnreadableFile"));
    // Saving the new quest wrote a file that can be read, so this run finds nothing to report.
    game.Restart();
    game->WaitFor("MainMenuScreen");
    game->Tap("LoadQuestButton");
    EXPECT_FALSE(game->IsShown("ReadProblems"));
}

TEST_F(Library, ACloneIsSavedUnderACheckedNameAndWhatItReplacesIsListedAfresh) {
    Stock({"Plain", "Rich+"});
    game->Tap("LoadQuestButton");
    game->Tap("Quest_Rich+");
    game->Tap("CloneButton");
    // The leading space, the < and the / are dropped while typing, but the space at the end stays,
    // as another word may follow. What is left is not enough to save, so the tap throws.
    TypeName(*game, " <Ż/ ");
    EXPECT_EQ(game->TextOf("QuestName/TextArea/Text"), "Ż ");
    EXPECT_THROW(game->Tap("SaveButton"), std::runtime_error);

    // Plain and pLAIN count as the same name. The error quotes the name without the space typed
    // after it, and saving is still possible once the replacement is confirmed.
    TypeName(*game, "pLAIN ");
    EXPECT_TRUE(Text::Contains(game->TextOf("Window/Error"), "“pLAIN”"));
    game->Tap("SaveButton");
    game->Tap("ReplaceConfirmation/MiddlePanel/NoButton");
    // After No the list is as before, with the newer quest first.
    EXPECT_EQ(Listed(*game), (Names{"Rich+", "Plain"}));
    game->PressKey(Key::Enter);
    game->Tap("SaveButton");
    game->Tap("ReplaceConfirmation/MiddlePanel/YesButton");
    EXPECT_TRUE(game->IsShown("Window/Saved"));
    EXPECT_FALSE(game->Find("QuestName").Get<ui::InputField>().interactable);
    game->Tap("SaveQuestWindow/Window/CloseButton");

    // The clone has taken the place of Plain, under its new spelling, and comes first because it
    // was saved last.
    EXPECT_EQ(Listed(*game), (Names{"pLAIN", "Rich+"}));
    game->Tap("Pages/PrevButton");
    game->Tap("Actions/PlayButton");
    // Plain had no items, so a backpack that holds some shows that the quest played is the clone
    // of Rich+.
    EXPECT_TRUE(LoadingSceneManager::currentQuest->GetInventory().HasAnyItem());
}

TEST_F(Library, ALongNameFromElsewhereIsNotCutShortBySavingAgain) {
    Stock({std::string(60, 'a')});
    Scenes::Find<QuestWindowsManager>()->ShowQuestSaveAsWindow(GetQuestRepository().GetAll().at(0));
    game->Tap("SaveButton");
    // Had the window shortened the name of sixty letters, saving would have added a second quest
    // under the shorter name, and the count would be 2.
    EXPECT_EQ(GetQuestRepository().Count(), 1);
}

TEST_F(Library, AScannedQuestCanBePlayedOrEdited) {
    for (const auto& [button, scene] : {std::pair("PlayButton", "QuestScene"), {"EditButton", "QuestEditor"}}) {
        Scan(QuestDTO(*MakeFullQuest()).GetQuestData());
        game->Tap(std::string("QuestPreviewLayer/Actions/") + button);
        game->WaitForScene(scene);
        // The quest made here uses the full width of a map, which tells that the scene got the
        // scanned quest and not some smaller default.
        EXPECT_EQ(LoadingSceneManager::currentQuest->GetQuestMap().GetCols(), QuestMap::MAX_COLS);
        // The next round scans again, and the button for that is in the main menu.
        LoadingSceneManager::instance()->LoadMainMenu(0);
        game.FinishLoading();
        game->WaitFor("MainMenuScreen");
    }
}

TEST_F(Library, AQuestOfTheWizardOrAFullOneComesBackFromItsPoster) {
    game->Tap("QuestWizardButton");
    game->Tap("12 x 8");
    game->Tap("Environment/PrevButton");
    QuestPtr made;
    auto& wizard = game->Find("QuestWizardScreen").Get<QuestWizardWindow>();
    // The game's own handler is removed, so that accepting only hands the quest to this test and
    // the wizard can be closed by hand.
    wizard.onCreateQuestRequest.Clear();
    wizard.onCreateQuestRequest.Add(wizard, [&](QuestPtr quest) { made = quest; });
    game->Tap("AcceptButton");
    game->Tap("QuestWizardScreen/CloseButton");
    ASSERT_TRUE(made->IsPlayable());
    EXPECT_EQ(made->GetQuestMap().GetCols(), 12);
    EXPECT_NE(made->GetQuestEnvironmentId(), 0);

    Random random(5);
    // One quest comes from the wizard with a changed environment, the other is a full one, so that
    // the code is tried with little and with much in it.
    for (const QuestPtr& quest : {made, QuestRepository::Clone(*MakeFullQuest(), true)}) {
        Scenes::Find<QuestWindowsManager>()->ShowQuestQRCode(quest);
        game->Tap("QuestQRPreviewWindow/SaveButton");
        EXPECT_TRUE(game->IsShown("QuestQRPreviewWindow/Saved"));
        game->Tap("QuestQRPreviewWindow/CloseButton");

        // The poster is the only file in the gallery at this point. That holds in the second round
        // too, because the end of the loop removes the poster and the decoded text.
        const std::string poster = gallery->folder.Path(Files::List(gallery->path).at(0));
        const std::string text = gallery->folder.Path("text");
        // A second decoder, the zbarimg program, must read the same text from the saved file. It
        // has to be installed where the tests run, and the line break it adds is trimmed before
        // the comparison.
        ASSERT_EQ(std::system(Text::Format("zbarimg --quiet --nodbus --raw {0} > {1}", poster, text).c_str()), 0);
        EXPECT_EQ(Text::Trim(Files::Read(text)), QuestDTO(*quest).GetQuestData());

        ShowToCamera(Photograph(Device<GraphicsDevice>().ReadPicture(poster), quest == made ? 1251 : 1234, random));
        game->Tap("QuestPreviewLayer/Actions/SaveButton");
        TypeName(*game, "Scanned");
        game->PressKey(Key::Enter);
        // The repository was emptied after the round before, so the first quest is the one just
        // scanned and saved. The comparison covers the quest's description, not only its name.
        EXPECT_EQ(Describe(*GetQuestRepository().GetAll().at(0)), Describe(*quest));

        game->Tap("SaveQuestWindow/Window/CloseButton");
        game->Tap("ScanQRScreen/CloseButton");
        GetQuestRepository().Initialize({});
        for (const std::string& file : {poster, text}) Files::Remove(file);
    }
}

// Both files end alike, so the ending alone must not be enough for a file to be removed: the
// gallery also holds pictures that are not the game's.
TEST_F(Library, TheNextStartRemovesOnlyItsOwnPostersThatAKillCutShort) {
    const std::string ours = gallery->folder.Path("Lumaro_20260101120000.jpg.4194305.tmp");
    const std::string theirs = gallery->folder.Path("holiday.jpg.4194305.tmp");
    game.Restart([&] {
        for (const std::string& path : {ours, theirs}) Files::Write(path, "half");
    });
    game->WaitFor("MainMenuScreen");
    EXPECT_FALSE(Files::Exists(ours));
    EXPECT_TRUE(Files::Exists(theirs));
}

TEST_F(Library, APosterThatWasNotWrittenIsNotCalledSaved) {
    // The assignment points the gallery at a path that is then made a plain file. No poster can be
    // written inside it, whatever rights the test runs with.
    Files::Write(gallery->path = gallery->folder.Path("file"), "in the way");
    ExpectLoggedError(gallery->path);
    Scenes::Find<QuestWindowsManager>()->ShowQuestQRCode(MakeFullQuest());
    game->Tap("QuestQRPreviewWindow/SaveButton");
    EXPECT_TRUE(game->IsShown("ErrorBox"));
    EXPECT_FALSE(game->IsShown("QuestQRPreviewWindow/Saved"));
}

// Gives bare file names, which PathOf turns into paths. A file kept as damaged has another ending
// and is not counted.
Names Backups(GameDriver& game) {
    Names backups = Files::List(game.engine.dataFolder);
    std::erase_if(backups, [](const std::string& name) { return !name.starts_with("quests.xml.backup"); });
    return backups;
}

TEST_F(Library, OnlyARealLibraryOverHttpsReplacesOursWhenTheTeacherSaysSoAndOursIsKept) {
    namespace Terms = ScriptTerms::Vexo_MainMenuScene_ScanQRScreen;
    // The game writes the library that is offered later: two quests are saved, their file is read,
    // and the repository is emptied before it gets the one quest that must be protected.
    Stock({"Theirs+", "Second"});
    const std::string library = Files::Read(game.PathOf("quests.xml"));
    GetQuestRepository().Initialize({});
    Stock({"Ours"});
    const std::string ours = Files::Read(game.PathOf("quests.xml"));
    const char* address = "https://school.example/quests.xml";

    // The first two addresses are refused for what they are, one of them with http only in its
    // path. The other five are asked for, and fail by status, content, a cut, an error of the
    // network or a library without a single readable quest.
    const std::tuple<const char*, HttpResponse, Term> refused[] = {
        {"http://school.example/quests.xml", {200, library}, Terms::AddressNotSecure},
        {"file:///http/quests.xml", {200, library}, Terms::AddressNotSecure},
        {address, {404, library}, Terms::DownloadFailed},
        {address, {200, "<html/>"}, Terms::DownloadFailed},
        {address, {200, library.substr(0, library.size() / 2)}, Terms::DownloadFailed},
        {address, {.error = "The reply is too long."}, Terms::DownloadFailed},
        {address, {200, QuestLibraryDocument{0, {{"Broken", 0, "AAAA"}}}.AsXML()}, Terms::DownloadFailed},
    };
    for (const auto& [text, reply, message] : refused) {
        network->reply = reply;
        Scan(text);
        EXPECT_EQ(game->TextOf("ErrorBox/Message"), Localization::Translate(message)) << text << reply.body;
        game->Tap("ErrorBox/Buttons/OKButton");
        EXPECT_TRUE(game->IsShown("ScanQRScreen/Scanner/InvalidQRCodeLayer")) << text << reply.body;
        // A refusal must not even rewrite the file, so the whole text is compared.
        EXPECT_EQ(Files::Read(game.PathOf("quests.xml")), ours);
        game->Tap("ScanQRScreen/CloseButton");
    }
    // Seven texts were scanned, and only the five with the secure address led to a request. The
    // round brackets make a list of five equal entries.
    EXPECT_EQ(network->addresses, Names(5, address));

    network->reply = {200, library};
    Scan(address);
    game->Tap("ReplaceLibraryConfirmation/MiddlePanel/NoButton");
    // Cancel goes back to scanning, which finds no camera here.
    EXPECT_TRUE(game->IsShown("ScanQRScreen/Scanner/NoCameraFoundLayer"));
    EXPECT_EQ(Files::Read(game.PathOf("quests.xml")), ours);
    // The backup belongs to the replacement, so asking the question does not make one yet.
    EXPECT_TRUE(Backups(*game).empty());
    game->Tap("ScanQRScreen/CloseButton");
    Scan(address);
    const std::string question = game->TextOf("ReplaceLibraryConfirmation/Message");
    // The question names both sizes: two quests in the library offered and one in the library
    // here.
    EXPECT_TRUE(Text::Contains(question, ": 2.") && Text::Contains(question, ": 1.")) << question;
    EXPECT_FALSE(Text::Contains(question, "portal")) << "nobody is logged in at a portal";
    game->Tap("ReplaceLibraryConfirmation/MiddlePanel/YesButton");
    EXPECT_EQ(Listed(*game), (Names{"Second", "Theirs+"}));
    // The test has to stop here if there is no backup, since the next line takes the first one.
    ASSERT_EQ(Backups(*game).size(), 1u);
    EXPECT_EQ(Files::Read(game.PathOf(Backups(*game)[0])), ours);
}

TEST(LibraryAndPortal, ALibraryFromACodeComesOverHttpsOnlyAndSaysThatThePortalFollows) {
    namespace Terms = ScriptTerms::Vexo_MainMenuScene_ScanQRScreen;
    PortalGame game;
    game.LogIn();
    Stock({"Ours"});
    // The same quest is put on the portal, so that a later synchronisation has something to delete
    // there.
    game.portal.PutQuest("Ours", QuestDTO(*GetQuestRepository().GetAll().at(0)).GetQuestData(), "2024-05-06T07:08:09Z");
    const std::int64_t date = DateTime::Now().ToTicks();
    const std::string library =
        QuestLibraryDocument{0,
                             {{"Full", date, QuestDTO(*MakeFullQuest()).GetQuestData()},
                              {"Every", date, QuestDTO(*MakeQuestWithEveryClass()).GetQuestData()}}}
            .AsXML();
    const auto scan = [&](const std::string& text) {
        game->Tap("QuestButtons/ScanQRButton");
        game->Find("ScanQRScreen").Get<QuestQRCodeScanner>().OnQRCodeDecoded(text);
        // The download takes real time, while the game's seconds fly by.
        game->RunUntil([&] { return !game->IsShown("ScanQRScreen/Scanner/Loader"); }, "the download", 1e5f);
        game->Step(2);
    };
    // This second portal serves as the target of the redirect. It must receive no request, as that
    // would mean that the download had left HTTPS.
    TestPortal elsewhere;
    game.portal.Serve("/to-plain.xml",
                      {.status = 302, .location = Text::Replace(elsewhere.Url(), "https", "http") + "/q.xml"});
    game.portal.Serve("/q.xml", {200, library});
    // Valid tags around six million blanks: a long reply has to end in the same box as a refused
    // redirect.
    game.portal.Serve("/huge.xml", {200, "<quests>" + std::string(6'000'000, ' ') + "</quests>"});
    for (const char* path : {"/to-plain.xml", "/huge.xml"}) {
        scan(game.portal.Url() + path);
        EXPECT_EQ(game->TextOf("ErrorBox/Message"), Localization::Translate(Terms::DownloadFailed)) << path;
        game->Tap("ErrorBox/Buttons/OKButton");
        game->Tap("ScanQRScreen/CloseButton");
    }
    EXPECT_EQ(elsewhere.TakeRequests(), Names{});
    EXPECT_EQ(GetQuestRepository().Count(), 1);

    scan(game.portal.Url() + "/q.xml");
    const std::string question = game->TextOf("ReplaceLibraryConfirmation/Message");
    EXPECT_TRUE(Text::Contains(question, Localization::Translate(Terms::ReplaceLibraryPortal))) << question;
    game->Tap("ReplaceLibraryConfirmation/MiddlePanel/YesButton");
    // The new library is in place here first. The portal still has the old quest until the
    // synchronisation below makes its quests these two.
    EXPECT_EQ(GetQuestRepository().Count(), 2);
    game->Tap("QuestLoadScreen/Header/BackButton");
    game->Run(1.6f);
    game->Tap("QuestSyncButton");
    game->RunUntil([&] { return !game->IsShown("QuestSyncScreen"); }, "the end of the synchronisation", 5);
    EXPECT_EQ(game.portal.Quests().size(), 2u);
    EXPECT_FALSE(game.portal.Quests().contains("Ours"));
}

TEST(LibraryAndPortal, SavingAndDeletingReachThePortalButALostLibraryDoesNot) {
    PortalGame game;
    game.LogIn();
    // Each save moves the clock on by a minute, so that the second Maze is dated after the
    // deletion of the first. The quest must be on the portal as soon as the window can be closed.
    const auto save = [&] {
        game.now = game.now.AddSeconds(60);
        Scenes::Find<QuestWindowsManager>()->ShowQuestSaveAsWindow(MakeFullQuest());
        TypeName(*game, "Maze");
        game->Tap("SaveButton");
        game->Tap("SaveQuestWindow/Window/CloseButton");
        EXPECT_TRUE(game.portal.Quests().contains("Maze"));
    };
    save();

    game.now = game.now.AddSeconds(60);
    game->Tap("LoadQuestButton");
    game->Tap("Quest_Maze");
    game->Tap("RemoveButton");
    game->Tap("DeleteConfirmation/MiddlePanel/YesButton");
    EXPECT_TRUE(game.portal.Quests().empty());
    EXPECT_TRUE(game->IsShown("NoQuestExists"));
    EXPECT_FALSE(game->IsShown("QuestPreviewWindow"));

    save();
    ExpectLoggedError("could not be read");
    game.Restart([&] { Files::Write(game.PathOf("quests.xml"), "<damaged"); });
    game->WaitFor("LoginScreen");
    game.Answer(ScriptTerms::Vexo_MainMenuScene_LoginScreen_MsgBox::LibraryDamagedTitle);
    // Losing the file is not the same as deleting its quests. Were the library taken for an empty
    // one, the next synchronisation would delete Maze on the portal.
    EXPECT_EQ(game.portal.Quests().size(), 1u);

    // The same when it is lost while the game runs.
    game.LogIn();
    Files::Remove(game.PathOf("quests.xml"));
    game->Tap("LoadQuestButton");
    game->WaitFor("LoginScreen", 5);
}

TEST(LibraryAndPortal, TheSaveWindowStaysUntilItsSynchronisationHasEnded) {
    PortalGame game;
    game.LogIn();
    game.network->isReachable = false;
    for (const char* name : {"First", "Second"}) {
        game.now = game.now.AddSeconds(60);
        Scenes::Find<QuestWindowsManager>()->ShowQuestSaveAsWindow(MakeFullQuest());
        TypeName(*game, name);
        game->Tap("SaveButton");
        // Tap refuses a button that cannot be reached, so this touches the place where the button
        // is. The window must ignore it while the synchronisation runs, and the later tap on the
        // same button shows that it is still open.
        game->TapAt(game->PointOf(game->Find("SaveQuestWindow/Window/CloseButton")));
        game.Answer(ScriptTerms::Vexo_MainMenuScene_SyncScreen_MsgBox::NoInternetConnectionTitle);
        game->Tap("SaveQuestWindow/Window/CloseButton");
        // The quest is saved on this computer even though the portal could not be reached.
        EXPECT_TRUE(GetQuestRepository().ExistsByName(name));
    }
}

TEST(LibraryLook, EveryWindowFitsInEveryLanguage) {
    const std::pair<const char*, Vector2Int> screens[] = {
        {"English", {1920, 1080}}, {"Polish", {1024, 768}}, {"Arabic (U.A.E.)", {1024, 768}}};
    for (const auto& [language, size] : screens) {
        VexoGame game({.screenSize = size, .language = language});
        // Two alphabets, letters with marks, a long name, and quests with and without goals put
        // different demands on the list's rows. Third try is also used below as a name that
        // already exists.
        Stock({"Over the river+", "Źródło", "متاهة القندس+", "A quest with a name that goes on and on", "Third try"});
        const auto check = [&](const std::string& name) {
            game->Screenshot("library-" + name + "-" + language);
            EXPECT_EQ(game->LayoutFaults(), Names()) << name << " in " << language;
        };
        // Each step leaves its window open for the next one, whose button may be inside it, so the
        // order of the calls below matters.
        const auto look = [&](const char* button, const std::string& name) {
            game->Tap(button);
            check(name);
        };
        look("QuestWizardButton", "wizard");
        look("QuestWizardScreen/CloseButton", "menu");
        look("LoadQuestButton", "list");
        look("Quest_Over the river+", "preview");
        look("QRCodeButton", "code");
        game->Tap("QuestQRPreviewWindow/CloseButton");
        look("RemoveButton", "delete");
        game->Tap("DeleteConfirmation/MiddlePanel/NoButton");
        look("CloneButton", "save");
        TypeName(*game, "Third try");
        look("SaveButton", "replace");
        look("ReplaceConfirmation/MiddlePanel/YesButton", "saved");
        // The save window was opened from the preview and lies over it, so it is closed first.
        for (const char* window : {"SaveQuestWindow", "QuestPreviewWindow"}) {
            game->Tap(std::string(window) + "/Window/CloseButton");
        }
        game->Tap("QuestLoadScreen/Header/BackButton");
        GetQuestRepository().Initialize({});
        look("LoadQuestButton", "empty");
        game->Tap("QuestLoadScreen/Header/BackButton");
        ExpectLoggedError("could not be read");
        // Two different errors are due: one for the damaged file, one for the single record that
        // is added afterwards.
        ExpectLoggedError("cannot be read");
        game.Restart([&] {
            Files::Write(game.PathOf("quests.xml"), "<quests");
            // The usual name for a damaged file is already taken here, so the notice is also
            // checked in that case.
            Files::Write(game.PathOf("quests.xml.damaged"), "in the way");
        });
        game->WaitFor("MainMenuScreen");
        check("damaged");
        game->Tap("LibraryNoticeScreen/MessageBoxLayer/MessageBox/Buttons/OKButton");
        Stock({"Over the river+"});
        std::vector<QuestDTO> records = GetQuestRepository().GetRecords();
        // One readable quest and one broken record make the list and its notice appear together.
        records.emplace_back("Broken", 0, "AAAA");
        GetQuestRepository().Initialize(records);
        look("LoadQuestButton", "unreadable");
        game->Tap("QuestLoadScreen/Header/BackButton");
        look("QuestButtons/ScanQRButton", "no-camera");
        Scenes::Find<QuestQRCodeScanner>()->OnQRCodeDecoded(QuestDTO(*MakeFullQuest()).GetQuestData());
        check("scanned");
    }
}
