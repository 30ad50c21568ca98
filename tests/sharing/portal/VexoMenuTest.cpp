/*
 * Walks through the menu screens in several sizes and languages looking for layout faults, and
 * checks the links of the login screen and the logout of a game without a portal. The first test
 * plays a whole session for each combination, from login to a running synchronisation; the others
 * start games of their own.
 */
#include "base/Text.h"
#include "engine/Desktop.h"
#include "playing/VexoGame.h"
#include "sharing/portal/PortalTesting.h"

namespace {

TEST(VexoMenu, EveryScreenFitsInEveryLanguage) {
    for (const Vector2Int& size : {Vector2Int(1024, 768), Vector2Int(1920, 1080)}) {
        for (const std::string language : {"English", "Polish", "Arabic (U.A.E.)"}) {
            PortalGame game({.screenSize = size, .language = language});
            // The screenshot is named after screen, language code and width, and the same name
            // labels a failure, so a fault can be matched with its picture.
            const auto look = [&](const std::string& screen) {
                const std::string name = Text::Format("vexo-{0}-{1}-{2}", screen, Localization::CodeOf(), size.x);
                game->Screenshot(name);
                EXPECT_EQ(game->LayoutFaults(), Names{}) << name;
            };
            // The screen's name serves both as part of the screenshot's name and as the path to
            // its BackButton, so it must match the object in the scene.
            const auto visit = [&](const std::string& button, const std::string& screen) {
                game->Tap(button);
                game->Run(0.4f);
                look(screen);
                game->Tap(screen + "/BackButton");
            };
            look("login");
            // The camera needs a picture before the scan screen opens. A 4 by 3 bitmap at four
            // bytes a pixel takes 48 bytes, here all 255.
            game.camera->pictures = {std::make_shared<Bitmap>(Bitmap{4, 3, Bytes(48, 255)})};
            visit("ScanQRButton", "AuthQRScreen");
            game.TypeLogin();
            look("form");
            game.LogIn();

            Names names;
            for (int number = 0; number < 12; ++number) names.push_back("Quest " + std::to_string(number));
            // Twelve unsent quests also enable the synchronisation button that is tapped at the
            // end.
            SaveQuests(game, names);
            game->Run(2);
            look("menu");
            visit("AccountButton", "AccountInfoScreen");
            visit("SettingsButton", "SettingsPanel");
            visit("AboutButton", "AboutGame");
            game->Tap("QuestSyncButton");
            game->WaitFor("ProgressBar");
            // Taken as soon as the progress bar appears, while the run is still under way.
            look("sync");
        }
    }
}

TEST(VexoMenu, TheLinksOpenTheLanguagesOwnPages) {
    struct Browser : Desktop {
        // Records the address and reports success, so no real browser is opened.
        bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
        Names opened;
    };
    const auto browser = std::make_shared<Browser>();
    RunningGame game(RunningGame::Options{.edition = "vexo", .language = "Arabic (U.A.E.)"});
    game->engine.Install<Desktop>(browser);
    game->WaitFor("LoginScreen");

    Names expected;
    for (const std::string link : {"RegisterOnline", "PrivacyPolicy", "TermsAndConditions"}) {
        game->Tap(link + "Link");
        // The expected address is read from the texts of the current language: RegisterOnline, for
        // example, gives the key ending in LoginScreen/RegisterOnlineURL.
        expected.push_back(Localization::Raw("Vexo/MainMenuScene/LoginScreen/" + link + "URL"));
    }
    EXPECT_EQ(browser->opened, expected);

    // Without a browser, a link says that its page cannot be shown.
    game->engine.Install<Desktop>(std::make_shared<Desktop>());
    game->Tap("RegisterOnlineLink");
    game->WaitFor("LoginScreen/MessageBoxLayer/MessageBox", 2);
    EXPECT_EQ(game->TextOf("LoginScreen/MessageBoxLayer/MessageBox/Message"),
              Localization::Translate("Vexo/MainMenuScene/LoginScreen/MsgBox/LinkNotSetDesc"));
}

TEST(VexoMenu, TheOfflineAccountHasNothingToSynchroniseAndLogsOutFromTheSettings) {
    VexoGame game;
    EXPECT_FALSE(game->IsShown("QuestSyncButton"));
    // YesButton comes twice because this logout asks for two confirmations. The second of game
    // time before each tap lets the next panel or question appear.
    for (const char* button : {"SettingsButton", "Account/LogoutButton", "YesButton", "YesButton"}) {
        game->Run(1);
        game->Tap(button);
    }
    game->WaitFor("LoginScreen", 5);
}

}  // namespace
