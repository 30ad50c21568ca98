#pragma once

#include "engine/ui/Builder.h"

/// The teacher's list of players. Choosing one makes that player's progress the current one.
class AccountsListing : public Component {
public:
    void LoadAccountsNames();
    void ClearContainer();

    Ref<SceneObject> accountsList;
    /// Another player's progress has been loaded.
    Event<> onSwitched;

private:
    void OnEnable() override;
    void OnDisable() override { ClearContainer(); }
    void Choose(const std::string& accountName);
};

/// Pento's label of whose progress is the current one. Each screen that has it begins with the teacher's own.
class TeacherMode : public Component {
public:
    explicit TeacherMode(AccountsListing& listing) : listing(listing) {}

    void SetAccountText();

private:
    void OnFirstFrame() override;

    Ref<AccountsListing> listing;
};

/// Adds "TeacherButton" to `parent` and returns it, and the list that it opens, "AccountsNamePanel", to `canvas`.
/// Outside teacher mode the button is hidden. `onSwitched` runs whenever the current progress has become another's: a
/// screen that shows progress refreshes itself there, without loading itself again.
ui::Builder AddTeacherTools(ui::Builder parent, ui::Builder canvas, std::function<void()> onSwitched = {});

/// A button with a player's picture and shown name.
ui::Builder AddPlayerButton(ui::Builder parent, std::string name, const std::string& accountName);
