/*
 * Builds the list of players with its delete question, and keeps the rows in step with the stored
 * accounts. AddChooseAccountPanel lays out the hidden screen and hands its parts to the
 * controller, which makes a row for each account. Deleting takes two steps: a row's trash button
 * stores the name in AccountsManager and shows the question, and accepting it calls DeleteAccount,
 * which passes no name because the manager already holds it.
 */
#include "shell/menus/ChooseAccountPanel.h"

#include "base/Text.h"
#include "engine/ui/ScrollView.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/menus/TeacherTools.h"
#include "terms/MainMenu.h"

using namespace ui::theme;
namespace Terms = ScriptTerms::MainMenu;

void ChooseAccountPanelController::OnCreate() {
    // DeleteAccount does not rebuild the rows itself. They are rebuilt on this event and whenever
    // the panel is enabled.
    AccountsManager::instance()->onAccountsChanged.Add(this, &ChooseAccountPanelController::RefreshAccountsButtons);
    DeleteAccountConfirmPopUp->onAccept.Add(this, &ChooseAccountPanelController::DeleteAccount);
    // Where the question hides the list, a "no" must bring it back.
    DeleteAccountConfirmPopUp->onCancel.Add(*this, [this] { object.SetActive(true); });
}

void ChooseAccountPanelController::RefreshAccountsButtons() {
    // Without this each refresh would add a second set of rows below the first.
    AccountsContainer->DestroyChildren();
    for (const Account& account : AccountsManager::instance()->GetAccounts().accounts) {
        ui::Builder(*AccountsContainer).Row("AccountButton_" + account.Name, [&](ui::Builder& row) {
            row.FollowsText().Add<ChooseAccountButton>().Initialize(account, *this);
        });
    }
    emptyHint->SetActive(AccountsContainer->ChildCount() == 0);
}

void ChooseAccountPanelController::DeleteAccount() {
    AccountsManager::instance()->DeleteAccount();
    ResetAccountsContainerPosition();
}

void ChooseAccountPanelController::ResetAccountsContainerPosition() {
    // A list scrolled far down may be shorter after a deletion, so it goes back to its start.
    AccountsContainer->FindInParents<ui::ScrollView>()->SetOffset({});
}

void DeleteAccountButton::Initialize(std::string accountName, ChooseAccountPanelController& chooser) {
    // The name is copied into the handler because the parameter is gone by the time of the click.
    // The chooser is held by reference, so it must still exist then.
    object.Get<ui::Button>().onClick.Add(chooser, [accountName, &chooser] {
        AccountsManager::instance()->SetAccountNameToDelete(accountName);
        ui::Label& title = chooser.DeleteAccountConfirmPopUp->object.Child("Title")->Get<ui::Label>();
        // The title will contain a player's name, whose characters must not be read as markup.
        title.isRichText = false;
        title.SetText(Text::Replace(ScriptLocalization::MainMenu_RemoveAccount::MainMessage(), "{name}",
                                    AccountsManager::ShownName(accountName)));
        chooser.DeleteAccountConfirmPopUp->Show();
        if (IsEdition(Edition::TWISTEL)) chooser.object.SetActive(false);
    });
}

void ChooseAccountButton::Initialize(const ::Account& account, ChooseAccountPanelController& chooser) {
    Account = account;
    // The handler keeps its own copy of the name, since the row may outlive the account it was
    // built from.
    ChooseButton = AddPlayerButton(object, "AccountButton", account.Name).Grow().OnClick([name = account.Name] {
        AccountsManager::instance()->ChooseAccount(name);
    });
    DeleteButton = ui::Builder(object).RoundButton("DeleteButton", "icons/trash", 76).Add<DeleteAccountButton>();
    DeleteButton->Initialize(account.Name, chooser);
}

ChooseAccountPanelController& AddChooseAccountPanel(ui::Builder canvas) {
    ui::Builder screen = canvas.Group("ChooseAccountPanel").Hidden();
    auto& chooser = screen.Add<ChooseAccountPanelController>();
    screen.Panel("ChoosePlayerPanel", [&](ui::Builder& panel) {
        panel.Size(860, 860).Add<ui::PopIn>();
        panel.Title(Terms::ChoosePlayer);
        // From a height of 0 the list grows into the room left in the panel, so many rows scroll
        // instead of stretching it.
        panel
            .Scroll("AccountsPanel",
                    [&](ui::Builder& content) { chooser.AccountsContainer = content.Named("AccountsListContent"); })
            .FillWidth()
            .Height(0)
            .Grow();
        chooser.emptyHint = panel.Column("EmptyHint", [](ui::Builder& hint) {
            hint.Floating().Image("Picture", "characters/beaver-yellow-cheer").Height(220);
            hint.Label("Text",
                       [] {
                           // Without an AccountsManager the hint falls back to the plain "no
                           // players yet" text.
                           const Ref<AccountsManager>& accounts = AccountsManager::instance();
                           return (accounts ? accounts->WhyNobodyIsHere() : Caption(Terms::NoPlayersYet)).Get();
                       })
                .MaxWidth(620);
        });
        panel.Button("NewPlayerButton", Terms::NewPlayer, "icons/player-add")
            .Tint(kOrange)
            .MinHeight(104)
            .MinWidth(440);
    });
    screen.RoundButton("BackButton", "icons/back").Anchor(ui::kTopLeft, {kMargin, kMargin}).Closes(screen);

    // OnCreate attaches its listeners through this field, so it must be set before the controller
    // is created in the scene.
    chooser.DeleteAccountConfirmPopUp = AddConfirmationDialog(
        canvas, "RemoveAccountPopUp", {}, ScriptTerms::MainMenu_RemoveAccount::AdditionalMessage, "icons/trash");
    ui::Builder(chooser.DeleteAccountConfirmPopUp->acceptButton->object).Tint(kRed);
    return chooser;
}
