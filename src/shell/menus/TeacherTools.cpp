/*
 * Lets a teacher switch to the player whose progress is shown, and builds the player buttons used
 * here and in the account list. AddTeacherButton always makes a button, but hides it and adds no
 * list unless a teacher is playing. A choice in the list goes through ResultsManager, and if that
 * succeeds the list closes and raises onSwitched for the label and the map. AccountsManager holds
 * the teacher's own account name, while ResultsManager holds the one being viewed.
 */
#include "shell/menus/TeacherTools.h"

#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/MainMenu.h"

using namespace ui::theme;

namespace {

/// Helps children who cannot read yet to find their own button. The name decides, so it never changes.
Sprite PortraitOf(const std::string& accountName) {
    constexpr const char* kPortraits[] = {"characters/vorrin-portrait", "characters/beaver-red-portrait",
                                          "characters/beaver-yellow-portrait", "characters/beaver-blue-portrait"};
    size_t sum = 0;
    // Read as unsigned, so letters outside ASCII add the same amount on every platform.
    for (const unsigned char byte : accountName) sum += byte;
    return kPortraits[sum % std::size(kPortraits)];
}

bool IsTeacherPlaying() {
    // Without a ResultsManager nobody is playing, so callers may ask this at any time.
    return ResultsManager::instance() && ResultsManager::instance()->TeacherMode;
}

void SetAccountText(ui::Label& label) {
    label.SetText([] { return AccountsManager::ShownName(ResultsManager::instance()->currentAccountName); });
}

AccountsListing& AddAccountsListing(ui::Builder canvas) {
    const auto content = [](ui::Builder& popup) {
        auto& listing = popup.Add<AccountsListing>();
        popup.Title(ScriptTerms::MainMenu::ChoosePupil);
        popup.Scroll("List", [&](ui::Builder& list) { listing.accountsList = list; }).Width(760).MaxHeight(620);
        AddCloseButton(popup);
    };
    return canvas.Popup("AccountsNamePanel", content).Get<AccountsListing>();
}

/// With a label, the button names the player whose progress is shown; without one it is as round as its neighbours.
ui::Builder AddTeacherButton(ui::Builder parent, ui::Builder canvas, bool isLabelled) {
    ui::Builder button = isLabelled ? parent.Button("TeacherButton", "", "icons/teacher").Tint(kPurple).MaxWidth(420)
                                    : parent.RoundButton("TeacherButton", "icons/teacher").Tint(kPurple);
    // Returns before the list is built, so "AccountsNamePanel" does not exist on the canvas in
    // this case.
    if (!IsTeacherPlaying()) return button.Hidden();

    AccountsListing& listing = AddAccountsListing(canvas);
    if (isLabelled) {
        auto& accountNameField = button["Text"].Get<ui::Label>();
        accountNameField.isRichText = accountNameField.wraps = false;
        SetAccountText(accountNameField);
        // The label does not follow the viewed account by itself, so its text is set again after
        // each switch.
        listing.onSwitched.Add(accountNameField, [&accountNameField] { SetAccountText(accountNameField); });
    }
    return button.Opens(listing.object);
}

}  // namespace

void AccountsListing::OnEnable() {
    object.BringToFront();
    LoadAccountsNames();
}

// Rows are only appended here, so the list must be empty when this is called.
void AccountsListing::LoadAccountsNames() {
    for (const Account& account : AccountsManager::instance()->GetAccounts().accounts) {
        ui::Builder button = AddPlayerButton(*accountsList, "AccountButton_" + account.Name, account.Name);
        button.OnClick(*this, [this, name = account.Name] { Choose(name); });
        // The rest is for the player already shown: the row is marked and cannot be clicked, yet
        // keeps its full colour.
        if (account.Name != ResultsManager::instance()->currentAccountName) continue;
        button.Get<ui::Button>().interactable = button.Get<ui::Button>().dimsWhenDisabled = false;
        button.Tint(kYellow).Icon("Current", "icons/check");
    }
}

void AccountsListing::ClearContainer() {
    if (accountsList) accountsList->DestroyChildren();
}

void AccountsListing::Choose(const std::string& accountName) {
    // If the switch fails, the list stays open and no listener is told.
    if (!ResultsManager::instance()->switchAccount(accountName)) return;
    object.SetActive(false);
    onSwitched.Raise();
}

// Each time the map starts, the view returns to the teacher's own progress. Waiting for the first
// frame lets the listeners be attached before onSwitched is raised. In another edition the object
// that carries this component is removed.
void TeacherMode::OnFirstFrame() {
    if (!IsEdition(Edition::PENTO)) return object.Destroy();

    ResultsManager& results = *ResultsManager::instance();
    const std::string& teacher = AccountsManager::instance()->currentAccountName;
    // Listeners are told only if another player was shown and the switch succeeded.
    if (results.currentAccountName != teacher && results.switchAccount(teacher)) listing->onSwitched.Raise();
}

ui::Builder AddTeacherTools(ui::Builder parent, ui::Builder canvas) {
    return AddTeacherButton(parent, canvas, /*isLabelled=*/true);
}

ui::Builder AddTeacherToolsToMap(ui::Builder parent, ui::Builder canvas, std::function<void()> onSwitched) {
    // The map's label is Pento's alone.
    const bool isLabelled = IsEdition(Edition::PENTO);
    ui::Builder button = AddTeacherButton(parent, canvas, isLabelled);
    // Must come before the lookup below, as the list exists only while a teacher is playing.
    if (!IsTeacherPlaying()) return button;

    auto& listing = canvas["AccountsNamePanel"].Get<AccountsListing>();
    // Added after the label's own listener. The listing owns this one, so it also works where the
    // button has no label.
    listing.onSwitched.Add(listing, std::move(onSwitched));
    if (isLabelled) button["Text"].Add<TeacherMode>(listing);
    return button;
}

ui::Builder AddPlayerButton(ui::Builder parent, std::string name, const std::string& accountName) {
    return parent.Row(std::move(name), [&](ui::Builder& button) {
        button.Height(100).Padding({20, 8}).FollowsText().Background(kSand, 28, kLipDepth).Clickable();
        // A teacher's name counts in any language, so the account keeps its icon after the
        // language is changed.
        if (AccountsManager::CheckIfStringEqualsToTeacherNameInAnyLanguage(accountName)) {
            button.Icon("Portrait", "icons/teacher", 80).Tint(kPurple);
        } else {
            button.Image("Portrait", PortraitOf(accountName)).Size(80);
        }
        auto& label =
            button.Label("Text", AccountsManager::ShownName(accountName)).FontSize(38).Bold().Grow().Get<ui::Label>();
        // Names are shown letter for letter and on one line, so a long one cannot break the row's
        // fixed height.
        label.isRichText = label.wraps = false;
        label.style.align = TextAlign::Reading;
    });
}
