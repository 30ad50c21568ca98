#pragma once

#include "shell/accounts/Accounts.h"
#include "shell/dialogs/Dialogs.h"

/// The list of players, with a row for each.
class ChooseAccountPanelController : public Component {
public:
    void RefreshAccountsButtons();
    void DeleteAccount();
    void ResetAccountsContainerPosition();

    Ref<ConfirmationDialogBox> DeleteAccountConfirmPopUp;
    Ref<SceneObject> AccountsContainer;
    /// Shown while there are no players.
    Ref<SceneObject> emptyHint;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshAccountsButtons(); }
};

/// Marks a player for deletion, and asks whether that is meant.
class DeleteAccountButton : public Component {
public:
    void Initialize(std::string accountName, ChooseAccountPanelController& chooser);
};

/// A player's row, "AccountButton_NAME", with its "AccountButton" and its "DeleteButton".
class ChooseAccountButton : public Component {
public:
    void Initialize(const ::Account& account, ChooseAccountPanelController& chooser);

    ::Account Account;
    Ref<ui::Button> ChooseButton;
    Ref<DeleteAccountButton> DeleteButton;
};

/// The hidden "ChooseAccountPanel", with its "ChoosePlayerPanel/NewPlayerButton" still to be wired, and the
/// confirmation "RemoveAccountPopUp" after it.
ChooseAccountPanelController& AddChooseAccountPanel(ui::Builder canvas);
