/*
 * Builds the screens for logging in, for syncing quests and for the account, and leaves their
 * behaviour to the components it puts on them. Each Add function creates the controls and stores
 * them in the fields of its screen, which works with them later. The small helpers return the part
 * that the caller goes on with, such as the input field or the value label, and not always the
 * outermost row. As in any canvas, what is added later lies on top or further down, so the order
 * of the calls matters.
 */
#include "sharing/portal/PortalPanels.h"

#include "engine/ui/InputField.h"
#include "sharing/portal/screens/VexoCloudAccountInfoScreen.h"
#include "sharing/portal/screens/VexoCloudLoginScreen.h"
#include "sharing/portal/screens/VexoCloudQuestSyncScreen.h"
#include "sharing/qr/QRScanner.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/menus/Scenery.h"
#include "terms/Vexo.h"

using namespace ui::theme;

namespace {

namespace Login = ScriptTerms::Vexo_MainMenuScene_LoginScreen;
namespace Account = ScriptTerms::Vexo_MainMenuScene_SettingsScreen;

constexpr float kFieldWidth = 640;

/// A row that begins with a glyph.
ui::Builder AddLine(ui::Builder parent, std::string name, Sprite glyph) {
    ui::Builder line = parent.Row(std::move(name)).FollowsText();
    line.Icon("Icon", std::move(glyph), 56).Tint(kSlate);
    return line;
}

// The name serves twice: "Username" names the row, and "UsernameField" the input inside it. The
// field is returned, so the caller can store it directly in its screen.
ui::Builder AddField(ui::Builder form, const std::string& name, Term placeholder, Sprite glyph) {
    return AddLine(form, name, std::move(glyph)).InputField(name + "Field", placeholder).Width(kFieldWidth);
}

ui::Builder AddAuthDataScreen(ui::Builder parent) {
    return parent.Popup("AuthDataScreen", [](ui::Builder& popup) {
        auto& screen = popup.Add<VexoCloudAuthWithDataScreen>();
        popup.Title(Login::LoginDataHeader);
        popup.Column("Form", [&](ui::Builder& form) {
            screen.institutionIdField = AddField(form, "InstitutionId", Login::InstitutionIdPlaceholder, "icons/home");
            screen.usernameField = AddField(form, "Username", Login::UsernamePlaceholder, "icons/teacher");
            screen.passwordField = AddField(form, "Password", Login::PasswordPlaceholder, "icons/key");
            screen.passwordField->isPassword = true;
            // 76 wider than a field, which makes 716: the hint also spans the glyph of 56 in front
            // of each field and 20 more.
            form.Label("ToolTip", Login::InstitutionIdToolTip)
                .Width(kFieldWidth + 76)
                .FontSize(kSmallText)
                .Tint(kFaintInk);
        });
        screen.logInButton = popup.Button("LogInButton", Login::LogIn, "icons/unlock").MinWidth(380).Tint(kOrange);
        AddCloseButton(popup, "BackButton");
    });
}

ui::Builder AddAuthQRScreen(ui::Builder parent) {
    return parent.Popup("AuthQRScreen", [](ui::Builder& popup) {
        popup.Title(Login::ScanQR);
        popup.Add<VexoCloudAuthQRScreen>().scanner =
            AddQRScanner(popup, {.hint = Login::ScanQRToolTip,
                                 .noCamera = ScriptTerms::Vexo_General::NoCameraFound,
                                 .invalidInfo = Login::InvalidQRInfo,
                                 .invalidHint = Login::InvalidQRHint,
                                 .retry = ScriptTerms::Vexo_MessageBox::RetryButton});
        AddCloseButton(popup, "BackButton");
    });
}

// A button in the dress of a link. It gets no click handler here; the caller stores it in the
// screen.
ui::Builder AddLink(ui::Builder links, std::string name, Term caption) {
    ui::Builder link = links.Button(std::move(name), caption).Tint(kWhite).Outline(kLip, 3);
    return link.FontSize(kSmallText).MinHeight(kTouchTarget).Padding({28, 6});
}

// Returns the label for the value and not the whole line, because the screen fills in only that
// one.
ui::Builder AddAccountLine(ui::Builder parent, std::string name, Term heading, Sprite glyph) {
    ui::Builder line = AddLine(parent, std::move(name), std::move(glyph));
    ui::Builder texts = line.Background(kSand, 24).Padding({28, 16}).Column("Texts").Width(520).Spacing(0);
    texts.Label("Heading", heading).FontSize(kSmallText);
    ui::Builder value = texts.Label("Value").FillWidth().Height(60).FontSize(40).Bold();
    // The value is shown as it stands, on one line, since its label has room for a single line of
    // 60.
    value.Get<ui::Label>().isRichText = value.Get<ui::Label>().wraps = false;
    return value;
}

}  // namespace

ui::Builder AddBigButton(ui::Builder parent, std::string name, Caption caption, Sprite glyph, Color color) {
    return parent.Column(std::move(name), [&](ui::Builder& button) {
        // The content needs 18 + 124 + 8 + 100 + 18 = 268 of the height of 270, so a larger icon
        // or text needs a larger button.
        button.Size(256, 270).Padding({12, 18}).Spacing(8);
        button.Image("Icon", std::move(glyph)).Size(124);
        button.Label("Text", std::move(caption)).FillWidth().Height(100).FontSize(kButtonText).Bold();
        button.Background(color, 40, kLipDepth + 4).Clickable();
    });
}

VexoCloudLoginScreen& AddLoginScreen(ui::Builder canvas) {
    return AddPortalScreen<VexoCloudLoginScreen>(canvas, "LoginScreen", [](ui::Builder& group) {
        auto& screen = group.Get<VexoCloudLoginScreen>();
        group.Column("Welcome", [&](ui::Builder& column) {
            column.At(0, 40).Spacing(36);
            AddLogo(column, 640);
            column.Panel("Choice", [&](ui::Builder& panel) {
                panel.Spacing(28).Label("Title", Login::Welcome).FontSize(40).Bold();
                ui::Builder ways = panel.Row("Ways").Spacing(32).FollowsText();
                // authDataScreen and authQRScreen are still empty at this point, as they are added
                // at the end of this function. The handlers therefore capture the screen and look
                // the field up at the tap; a copy taken now would stay empty.
                AddBigButton(ways, "EnterLoginDataButton", Login::EnterLoginData, "icons/keyboard", kOrange)
                    .OnClick(screen, [&screen] { screen.authDataScreen->Show(); });
                AddBigButton(ways, "ScanQRButton", Login::ScanQR, "icons/qr", kBlue).OnClick(screen, [&screen] {
                    screen.authQRScreen->Show();
                });
                screen.registerOnlineLink = AddLink(panel, "RegisterOnlineLink", Login::RegisterOnline);
            });
        });
        group.Row("Links", [&](ui::Builder& links) {
            links.Anchor(ui::kBottom, {0, kMargin}).FollowsText();
            screen.privacyPolicyLink = AddLink(links, "PrivacyPolicyLink", Login::PrivacyPolicy);
            screen.termsAndConditionsLink = AddLink(links, "TermsAndConditionsLink", Login::TermsAndConditions);
        });
        group.Row("Corner", [](ui::Builder& corner) {
            corner.Anchor(ui::kTopRight, {kMargin, kMargin});
            corner.RoundButton("SettingsButton", "icons/settings").Tint(kBlue);
            corner.RoundButton("ExitButton", "icons/power");
        });
        // Both popups are added after the welcome column, the links and the corner, so that they
        // cover them when shown.
        screen.authDataScreen = AddAuthDataScreen(group);
        screen.authQRScreen = AddAuthQRScreen(group);
    });
}

// Turns an ordinary message box into the sync window: new texts, a single Abort button, then a
// picture and a progress bar added to the box's own object.
VexoCloudQuestSyncScreen& AddQuestSyncScreen(ui::Builder canvas) {
    return AddPortalScreen<VexoCloudQuestSyncScreen>(canvas, "QuestSyncScreen", [](ui::Builder& group) {
        using namespace ScriptTerms::Vexo_MainMenuScene_SyncScreen_MsgBox;
        auto& screen = group.Get<VexoCloudQuestSyncScreen>();
        MessageBox& box = AddMessageBox(group, "SyncMessageBox");
        box.title->SetText(SyncStatusTitle);
        box.message->SetText(SyncStatusDesc);
        box.buttons = {MessageBox::MessageBoxButton::Abort};
        screen.syncMessageBox = box;

        ui::Builder popup(box.object);
        // Added after the title and the message, so it has to be moved to index 0 to stand above
        // them.
        popup.Icon("Picture", "icons/cloud-upload", 130).Tint(kBlue).Object().SetSiblingIndex(0);
        // The bar has its room before it appears, so that the button below does not jump.
        screen.progressBar = AddProgressBar(popup.Group("Progress").Size(600, 96));
        // The progress bar was added behind the buttons. Making them the last child again puts
        // them back below it.
        box.buttonsGroup->BringToFront();
    });
}

// Uses a plain popup and adds the component itself, where the other two get theirs from
// AddPortalScreen. The component sits on the popup's object, which is why Get finds it at the end.
VexoCloudAccountInfoScreen& AddAccountInfoScreen(ui::Builder canvas) {
    const ui::Builder added = canvas.Popup("AccountInfoScreen", [](ui::Builder& popup) {
        auto& screen = popup.Add<VexoCloudAccountInfoScreen>();
        popup.Title(Account::AccountInfo);
        screen.institutionId = AddAccountLine(popup, "InstitutionId", Login::InstitutionIdPlaceholder, "icons/home");
        screen.username = AddAccountLine(popup, "Username", Login::UsernamePlaceholder, "icons/teacher");
        popup.Button("LogoutButton", Account::Logout, "icons/exit").Tint(kRed).Closes(popup);
        AddCloseButton(popup, "BackButton");
    });
    return added.Get<VexoCloudAccountInfoScreen>();
}
