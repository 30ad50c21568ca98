/*
 * Builds the Vexo main menu, its ways to a quest, the login, settings and account screens, and the
 * dialogs of the cloud portal. The menu starts hidden and shows itself when VexoCloudController
 * reports a login; logging out reloads it. Screens are built first and wired afterwards, since
 * many buttons lead to screens that are made later than they are. Buttons are found by their paths
 * of names, which the builders and the wiring must keep the same.
 */
#include "app/scenes/Scenes.h"
#include "capture/camera/settings/CameraSettings.h"
#include "editor/scan/MarkersTest.h"
#include "sharing/library/QuestWindowsManager.h"
#include "sharing/portal/PortalPanels.h"
#include "sharing/portal/screens/LeavingScreens.h"
#include "sharing/portal/screens/VexoCloudAccountInfoScreen.h"
#include "sharing/portal/screens/VexoCloudController.h"
#include "sharing/portal/screens/VexoCloudLoginScreen.h"
#include "sharing/portal/screens/VexoCloudQuestSyncScreen.h"
#include "sharing/portal/screens/VexoCloudTokenValidationScreen.h"
#include "shell/audio/Audio.h"
#include "shell/menus/InfoPopups.h"
#include "shell/menus/Scenery.h"
#include "shell/menus/SettingsPanel.h"
#include "terms/Vexo.h"

namespace {

using namespace ui::theme;
namespace Terms = ScriptTerms::Vexo_MainMenuScene_MainMenuScreen;
namespace Account = ScriptTerms::Vexo_MainMenuScene_SettingsScreen;

// Stays hidden until the onLoggedIn handler in BuildVexoMainMenu activates it. The QuestButtons
// row is left empty for AddWaysToAQuest, and the other buttons get their actions by name once
// their targets exist.
ui::Builder AddMainMenuScreen(ui::Builder canvas) {
    return canvas.Group("MainMenuScreen", [](ui::Builder& screen) {
        screen.Hidden().Column("Middle", [](ui::Builder& middle) {
            middle.At(0, 50).Spacing(44);
            AddLogo(middle, 760);
            middle.Row("QuestButtons").FollowsText();
            middle.Row("Buttons", [](ui::Builder& row) {
                row.Spacing(28).FollowsText();
                row.Button("SettingsButton", Terms::Settings, "icons/settings");
                row.Button("AboutButton", Terms::About, "icons/info").Tint(kPurple);
                row.Button("ExitButton", Terms::Exit, "icons/power").Tint(kSlate);
            });
        });

        // Has no text until login, when the user's name is put in.
        ui::Builder account = screen.Button("AccountButton", "", "icons/teacher").Tint(kCream).MaxWidth(440);
        account.Anchor(ui::kTopLeft, {kMargin, kMargin});
        auto& name = account["Text"].Get<ui::Label>();
        // A user name is shown as it was typed, on one line: markup in it has no effect, and a
        // long one cannot make the button taller. The width stops at 440.
        name.isRichText = name.wraps = false;
        screen.Button("QuestSyncButton", Terms::Synchronise, "icons/sync")
            .Tint(kGreen)
            .Anchor(ui::kTopRight, {kMargin, kMargin});
    });
}

void AddWaysToAQuest(ui::Builder canvas, ui::Builder buttons) {
    using Windows = QuestWindowsManager;
    // Three of the four buttons call this one manager, so library, wizard and scanner share its
    // state. The board scan has a screen of its own and opens it directly. Windows go on the
    // canvas, while the buttons go into the menu's row.
    Windows& windows = AddQuestLibrary(canvas);
    AddBigButton(buttons, "LoadQuestButton", Terms::LoadQuest, "icons/folder", kOrange)
        .OnClick(windows, &Windows::ShowQuestLibrary);
    AddBigButton(buttons, "QuestWizardButton", Terms::QuestWizard, "icons/brush", kGreen)
        .OnClick(windows, &Windows::ShowQuestWizard);
    AddBigButton(buttons, "ScanQRButton", Terms::ScanQR, "icons/qr", kBlue)
        .OnClick(windows, &Windows::ShowQuestQRScanner);
    AddBigButton(buttons, "ScanBoardButton", Terms::ScanBasic, "icons/grid", kPurple).Opens(AddBoardScanScreen(canvas));
}

ui::Builder AddSettings(ui::Builder canvas) {
    const auto accountOptions = [](ui::Builder& options) {
        options.Column("Account", [](ui::Builder& account) {
            // Hidden because the panel can also be opened from the login screen, where there is no
            // account to show yet. The login handler reveals this column.
            account.Hidden().Align(ui::Align::Stretch).Label("Heading", Account::AccountSettings).Bold();
            account.Button("AccountInfoButton", Account::AccountInfo, "icons/teacher").Tint(kPurple);
            account.Button("LogoutButton", Account::Logout, "icons/exit").Tint(kRed);
        });
    };
    return AddSettingsPanel(canvas, accountOptions, "BackButton");
}

/// The screens that may come up over anything else, in the order in which they cover each other.
VexoCloudExitGameScreen& AddPortalDialogs(ui::Builder canvas, VexoCloudController& controller) {
    // Made first, so the logout, sync, token and notice screens lie over it if they come up
    // together. The controller keeps the other four, while this one is returned for the exit
    // buttons.
    auto& exit = AddPortalScreen<VexoCloudExitGameScreen>(canvas, "ExitGameScreen");
    controller.logoutScreen = AddPortalScreen<VexoCloudLogoutScreen>(canvas, "LogoutScreen");
    controller.questSyncScreen = AddQuestSyncScreen(canvas);
    controller.tokenValidationScreen = AddPortalScreen<VexoCloudTokenValidationScreen>(canvas, "TokenValidationScreen");
    controller.libraryNoticeScreen = AddPortalScreen<VexoCloudAbstractScreen>(canvas, "LibraryNoticeScreen");
    // The logout screen was assigned a few steps above, which this line relies on. These two
    // screens need the controller to act; the remaining ones are not given it here.
    exit.vexoCloudController = controller.logoutScreen->vexoCloudController = controller;
    return exit;
}

}  // namespace

void BuildVexoMainMenu(Scene& scene) {
    auto& controller = scene.Add("VexoCloudController").Add<VexoCloudController>();
    ui::Builder canvas = ui::AddCanvas(scene);
    AddMenuScenery(canvas);
    ui::Builder menu = AddMainMenuScreen(canvas);
    AddWaysToAQuest(canvas, menu["Middle/QuestButtons"]);
    controller.loginScreen = AddLoginScreen(canvas);
    // Wraps the login screen's object in a builder, so that its buttons can be looked up by path
    // like those of the menu.
    ui::Builder login = controller.loginScreen->object;
    ui::Builder settings = AddSettings(canvas);
    AddCameraSettings(canvas, settings);
    ui::Builder about = AddAboutGamePopup(canvas);
    VexoCloudAccountInfoScreen& account = AddAccountInfoScreen(canvas);
    // Comes after the menu, settings and account screens so that the portal's dialogs cover them.
    VexoCloudExitGameScreen& exit = AddPortalDialogs(canvas, controller);

    // The login screen repeats these two buttons in its corner, so settings and exit can be
    // reached before anyone has logged in. Both places must use the same button names.
    for (ui::Builder buttons : {menu["Middle/Buttons"], login["Corner"]}) {
        buttons["SettingsButton"].Opens(settings);
        buttons["ExitButton"].OnClick(exit, &VexoCloudExitGameScreen::Show);
    }
    menu["Middle/Buttons/AboutButton"].Opens(about);
    // Closes the settings as well, so that the panel does not stay open behind the account screen.
    // Both the menu and the settings lead there.
    for (ui::Builder button : {menu["AccountButton"], settings["Options/Account/AccountInfoButton"]}) {
        button.Closes(settings).OnClick(account, &VexoCloudAccountInfoScreen::Show);
    }
    // The account screen is turned into a builder explicitly, because both entries of the list
    // must have one type.
    for (ui::Builder parent : {settings["Options/Account"], ui::Builder(account.object)}) {
        parent["LogoutButton"].Closes(settings).OnClick(controller, &VexoCloudController::PerformLogout);
    }
    controller.questSyncButton = menu["QuestSyncButton"].OnClick(controller, &VexoCloudController::PerformQuestSync);

    // Captures copies of the builders, as the locals are gone by the time a login arrives. The
    // service must already have a user when the event is raised, since the pointer is followed at
    // once.
    controller.onLoggedIn.Add(controller, [menu, settings] {
        const VexoUser& user = *VexoCloudAbstractScreen::GetVexoCloudService().GetUser();
        menu["AccountButton/Text"].Get<ui::Label>().SetText(user.GetUsername());
        // The special offline user gets no synchronise button, but still gets the menu, the name
        // on the account button and the account options.
        menu["QuestSyncButton"].Object().SetActive(!user.IsSpecialOfflineUser());
        menu.Object().SetActive(true);
        settings["Options/Account"].Object().SetActive(true);
    });
    // Nothing here hides again what the login handler revealed; the menu is reloaded instead and
    // starts out hidden.
    controller.onLoggedOut.Add(&controller, &VexoCloudController::ReloadMainMenu);

    AudioManager::ChangeBackgroundAudio(BackgroundAudio::kMainMenu);
}
