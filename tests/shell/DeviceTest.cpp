/*
 * Starts whole games on a fake device and checks what they ask of the system and the network. One
 * Recorder is installed as four services at once, so calls to different systems land in a single
 * list in the order they were made. It belongs to the fixture and not to the game, so its lists,
 * pages and settings carry over when a game is restarted. The tests usually empty the call list
 * after start-up, then tap or call something and compare the new entries.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/Crypto.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Network.h"
#include "engine/text/Localization.h"
#include "playing/RunningGame.h"
#include "shell/config/GameVersion.h"
#include "shell/system/DeviceGlue.h"
#include "support/LogWatch.h"

namespace {

using Calls = std::vector<std::string>;

/// Stands in for every system at once, and notes what it is asked to do.
struct Recorder : HostSystem, WindowsSystem, AndroidSystem, Network {
    // Runs until it is killed, so a started program counts as open for as long as a test wants.
    struct Program : Process {
        bool HasExited() const override { return hasExited; }
        void Kill() override { hasExited = true; }
        bool hasExited = false;
    };

    // The result is always true, so an override can note a call and report success in one
    // expression.
    bool Note(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }
    // Hands out the calls so far and leaves the list empty, so each check sees only what came
    // after the one before.
    Calls Take() { return std::exchange(calls, {}); }

    std::optional<int> MemoryMegabytes() const override { return megabytes; }
    bool KeepScreenAwake() override { return Note("awake"); }
    bool SetTextureLimit(int halvings) override { return Note(Text::Format("textures {0}", halvings)); }
    bool CallStatic(const std::string&, const std::string& method) override { return Note(method); }

    // An index that no test has set reads as 0, because the map's operator[] adds it.
    int GetSystemMetrics(int index) override { return metrics[index]; }
    // Only this one window class exists, with 7 as its handle; that is the 7 in the expected
    // "post" entries.
    Window FindWindow(const std::string& className) override { return className == "IPTip_Main_Window" ? 7 : 0; }
    void PostMessage(Window window, unsigned message, std::uintptr_t wParam, std::intptr_t) override {
        Note(Text::Format("post {0} {1} {2}", window, message, wParam));
    }
    std::shared_ptr<Process> Start(const std::string& program, const std::string& arguments, bool hidden) override {
        // Trimming removes the blanks left by empty arguments and a visible window, so a bare
        // program is noted as just its name.
        Note(Text::Trim(Text::Format("{0} {1} {2}", program, arguments, hidden ? "(hidden)" : "")));
        return std::make_shared<Program>();
    }

    bool IsReachable() override { return true; }
    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override {
        requests.push_back(request.url);
        return std::make_unique<HttpExchange>(
            HttpResponse{pages.contains(request.url) ? 200 : 404, pages[request.url]});
    }

    Calls calls;
    Calls requests;
    int megabytes = 2048;
    std::map<int, int> metrics;
    std::map<std::string, std::string> pages;
};

struct Devices : testing::Test {
    // The lambda keeps a pointer to the fixture, which outlives the games made inside a test.
    RunningGame::Options On(Vector2Int screenSize = {1024, 768}) {
        return {.screenSize = screenSize, .prepare = [this](Engine& engine) {
                    engine.Install<HostSystem>(system);
                    engine.Install<WindowsSystem>(system);
                    engine.Install<AndroidSystem>(system);
                    engine.Install<Network>(system);
                }};
    }

    std::shared_ptr<Recorder> system = std::make_shared<Recorder>();
};

TEST_F(Devices, StartingPreparesTheDeviceAndAsksNoServer) {
    // Either a small screen or little memory is enough to halve the textures; the middle case has
    // neither.
    for (const auto& [size, megabytes, isHalved] :
         {std::tuple(Vector2Int(800, 1280), 2048, true), std::tuple(Vector2Int(1080, 1920), 2048, false),
          std::tuple(Vector2Int(1080, 1920), 1024, true)}) {
        system->megabytes = megabytes;
        const RunningGame game(On(size));
        Calls expected{"awake", "CreateOBBFolder"};
        if (isHalved) expected.push_back("textures 1");
        EXPECT_EQ(system->Take(), expected);
    }
    // Covers all three starts, since nothing clears the requests between them.
    EXPECT_EQ(system->requests, Calls{});
}

TEST_F(Devices, OnlyATabletGetsTheTouchKeyboardForAName) {
    RunningGame game(On());
    game->Tap("ChoosePlayerButton");
    // A tablet needs touch points and a slate mode of 0; the first two rows each fail one of these
    // conditions.
    for (const auto& [touches, slateMode, isTablet] : {std::tuple(0, 0, false), {5, 1, false}, {5, 0, true}}) {
        system->metrics = {{95, touches}, {8195, slateMode}, {8196, 1}};
        // Drops the calls of the start and of the round before.
        system->Take();
        game->Tap("NewPlayerButton");
        game->Tap("CancelButton");
        // Opening the name entry starts the keyboard and cancelling posts the message to its
        // window; on other devices neither may happen.
        EXPECT_EQ(system->Take(), (isTablet ? Calls{"TABTIP", "post 7 274 61536"} : Calls{}));
        EXPECT_EQ(DetectMode::isDocked(), touches > 0);
    }
}

TEST_F(Devices, TheOnScreenKeyboardRunsOnceAtATimeAndIsPlacedInWholePixels) {
    using namespace WindowsVirtualKeyboard;
    const RunningGame game(On());
    system->Take();
    ShowOnScreenKeyboard();
    ShowOnScreenKeyboard();
    HideOnScreenKeyboard();
    ShowOnScreenKeyboard();
    // The second request finds the first program still running and starts nothing. Hiding kills
    // it, so the third request starts it again.
    EXPECT_EQ(system->Take(), (Calls{"OSK", "OSK"}));

    RepositionOnScreenKeyboard(Rect::FromSize({10.7f, 20}, {300.5f, 200}));
    // Stops the test here if entries are missing, as the next lines index into the list. The
    // fractions of 10.7 and 300.5 are dropped.
    ASSERT_EQ(system->calls.size(), 4u);
    EXPECT_EQ(system->calls[0], R"(REG ADD HKCU\Software\Microsoft\Osk /v WindowLeft /t REG_DWORD /d 10 /f (hidden))");
    // The blank after 300 rules out a longer number or a fraction.
    EXPECT_TRUE(Text::Contains(system->calls[2], "WindowWidth /t REG_DWORD /d 300 "));
}

TEST(Version, NumbersCompareAsNumbersAndTheBuildTellsItsDate) {
    EXPECT_TRUE((GameVersion{2, 0, 0}).IsNewerThan({1, 9, 9}));
    // As text, "10" would sort before "9".
    EXPECT_TRUE((GameVersion{1, 2, 10}).IsNewerThan({1, 2, 9}));
    EXPECT_FALSE((GameVersion{1, 2, 3}).IsNewerThan({1, 2, 3}));
    // The build number counts days from 2000-01-01 and the revision counts steps of two seconds:
    // one day and 30 * 2 = 60 seconds give the date shown.
    EXPECT_EQ((BuildInfo{1, 30}).ToLabel({2, 1, 4}), "Build: 2.1.4.1.30 2000-01-02T00:01:00");
    const RunningGame game("twistel");
    EXPECT_EQ((GameVersion{2, 1, 4}).ToLabel(), "2.1.4L");
}

// Adds a server that offers version 99. The address is set in the constructor because a game looks
// for updates when it starts, and each test creates its game afterwards.
struct Update : Devices {
    static constexpr const char* kRecordUrl = "https://maker.example/version.json";
    static constexpr const char* kInstallerUrl = "https://maker.example/setup.exe?from=game";

    Update() {
        Settings::Set("gameVersionUrl", kRecordUrl);
        system->pages = {{kRecordUrl, Record(99, kInstallerUrl)}, {kInstallerUrl, "installer"}};
    }

    // The digest is that of the text "installer" whatever the address serves, so changing the page
    // alone makes a download fail its check.
    static std::string Record(int major, const char* url) {
        return Text::Format(R"({"Major": {0}, "Minor": 0, "Revision": 0, "url": "{1}", "sha256": "{2}"})", major, url,
                            ToHex(Sha256(AsBytes("installer"))));
    }

    /// Each language's texts fit the window that is open.
    static void LookInEachLanguage(RunningGame& game, const std::string& window) {
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            game->Step();
            game->Screenshot(Text::Format("update-{0}-{1}", window, Localization::CodeOf()));
            EXPECT_EQ(game->LayoutFaults(), std::vector<std::string>{}) << window << " " << language;
        }
        Localization::SetLanguage(Localization::kFallbackLanguage);
    }

    static void Download(RunningGame& game) {
        game->Tap("DownloadNowButton");
        // Escape right after the tap must not break off the download: the tests go on to expect
        // its outcome.
        game->PressKey(Key::Escape);
        game->Step(3);
    }
};

TEST_F(Update, AnInstallerIsDownloadedOnceOfferedAtEachStartAndCheckedBeforeItRuns) {
    RunningGame game(On());
    LookInEachLanguage(game, "download");
    Download(game);
    game->Tap("NewVersionWindow/Buttons/LaterButton");

    game.Restart();
    LookInEachLanguage(game, "install");
    game->Tap("InstallNowButton");
    // One request for each address over both starts: the second start offers the stored installer
    // without asking the server again.
    EXPECT_EQ(system->requests, (Calls{kRecordUrl, kInstallerUrl}));
    EXPECT_EQ(system->Take().back(), game.PathOf("updates/setup.exe"));
    EXPECT_TRUE(game->engine.IsQuitting());

    game.Restart();
    // The file is changed after it was downloaded and accepted, so only a check just before
    // running can notice it.
    Files::Write(game.PathOf("updates/setup.exe"), "swapped");
    game->Tap("InstallNowButton");
    EXPECT_TRUE(game->IsShown("ErrorBox"));
    EXPECT_FALSE(game->engine.IsQuitting());
}

TEST_F(Update, AnInstallerWithAnotherDigestIsNotKept) {
    ExpectLoggedError("digest");
    system->pages[kInstallerUrl] = "tampered";
    RunningGame game(On());
    Download(game);
    EXPECT_TRUE(game->IsShown("ErrorBox"));
    // Not even the folder may remain, so a later start has nothing to offer.
    EXPECT_FALSE(Files::Exists(game.PathOf("updates")));
}

TEST_F(Update, NothingIsOfferedThatIsOldUnsafeOrUnreadable) {
    // In turn: an older version, an installer without https, a record lacking its other fields,
    // and a page that is not JSON.
    for (const std::string& record : {Record(0, kInstallerUrl), Record(99, "http://maker.example/setup.exe"),
                                      std::string(R"({"Major": 99})"), std::string("<html>")}) {
        system->pages[kRecordUrl] = record;
        RunningGame game(On());
        EXPECT_FALSE(game->IsShown("NewVersionWindow")) << record;
    }
    Settings::Set("gameVersionUrl", "http://maker.example/version.json");
    const RunningGame game(On());
    // Four equal entries, one for each record above. The last start adds none, because an address
    // without https is not asked at all.
    EXPECT_EQ(system->requests, Calls(4, kRecordUrl));
}

TEST_F(Update, AReminderPutsTheQuestionOffUntilItsDay) {
    DateTime today = *DateTime::Parse("2030-04-01 12", "yyyy-MM-dd HH");
    // The clock reads `today` by reference, so assigning to it moves the game's time.
    DateTime::SetClock([&] { return today; });
    RunningGame game(On());
    for (const auto& [button, days] : {std::pair("LaterButton", 7), {"DoItMyselfButton", 30}}) {
        game->Tap(button);
        // The days pass while the game is closed. From April 1, "later" stays quiet on the 7th and
        // asks on the 8th; the second button then stays quiet until May 7 and asks on May 8.
        game.Restart([&, days = days] { today = today.AddDays(days - 1); });
        EXPECT_FALSE(game->IsShown("NewVersionWindow")) << button;
        game.Restart([&] { today = today.AddDays(1); });
        EXPECT_TRUE(game->IsShown("NewVersionWindow")) << button;
    }
}

}  // namespace
