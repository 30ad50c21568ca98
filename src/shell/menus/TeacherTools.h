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

/// Pento's label on the world map, of whose progress is shown. With it, the map always opens on the teacher's own.
class TeacherMode : public Component {
public:
    explicit TeacherMode(AccountsListing& listing) : listing(listing) {}

private:
    void OnFirstFrame() override;

    Ref<AccountsListing> listing;
};

/// Adds "TeacherButton" to `parent` and returns it, and the list that it opens, "AccountsNamePanel", to `canvas`.
/// The button names the player whose progress is the current one, and is hidden outside teacher mode.
ui::Builder AddTeacherTools(ui::Builder parent, ui::Builder canvas);
/// The same for the world map, which redraws itself in `onSwitched` whenever the current progress has become another's.
/// Only Pento's map names the player on the button; elsewhere it is a round one, and the player's panel names them.
ui::Builder AddTeacherToolsToMap(ui::Builder parent, ui::Builder canvas, std::function<void()> onSwitched);

/// A button with a player's picture and shown name.
ui::Builder AddPlayerButton(ui::Builder parent, std::string name, const std::string& accountName);
