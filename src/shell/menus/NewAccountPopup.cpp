/*
 * Runs the dialog that makes a new player, from typing a name to choosing a starting module. Each
 * change of the text is checked and decides whether the yes button can be pressed. ConfirmName
 * then moves to the second step, or goes straight through to CreateNewAccount when there is
 * nothing to choose. CreateNewAccount hides the popup and either runs a typed command or passes
 * the name and module to AccountsManager. The name is not stored along the way: each method reads
 * it from the field through TypedName.
 */
#include "shell/menus/NewAccountPopup.h"

#include <map>

#include "base/Log.h"
#include "base/Text.h"
#include "shell/accounts/AccountName.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/menus/InfoPopups.h"
#include "shell/system/DeviceGlue.h"
#include "shell/views/MoveInputField.h"
#include "terms/MainMenu.h"
#include "terms/Vexo.h"

using namespace ui::theme;
namespace Terms = ScriptTerms::MainMenu;

namespace {

constexpr Color kChosenModule{0.707f, 0.969f, 0.875f, 1};
constexpr float kNameWidth = 780;

void OpenDebugPopup() {
    // The popup is normally hidden, so the search has to include inactive objects. In a scene
    // without one the command does nothing.
    if (const auto popup = Scenes::Find<DebugPopupController>(Search::All)) popup->ShowPopup();
}

void SyncTermsWithSpreadsheet() {
    Log::Info("Syncing with spreadsheet!");
    Localization::Refresh();
}

using Command = void (*)();

// The whole text must match, in any case: "/Debug" finds its command, "/debug now" does not. Null
// means an ordinary name. Keys in the map must be lower case, or they would never be found.
Command FindCommand(const std::string& text) {
    static const std::map<std::string, Command> commands{{"/debug", OpenDebugPopup},
                                                         {"/sync", SyncTermsWithSpreadsheet}};
    const auto found = commands.find(Text::ToLower(text));
    return found == commands.end() ? nullptr : found->second;
}

void AddNameStep(ui::Builder parent, NewAccountPopup& popup) {
    popup.Step1 = parent.Column("Step1", [&](ui::Builder& step) {
        ui::Builder row = step.Row("NameRow").FollowsText().Width(kNameWidth);
        popup.input = row.InputField("NameInput", ScriptTerms::MainMenu_NewPlayerWindow::Name).Grow();
        ui::Builder help = row.RoundButton("HelpButton", "icons/help", 80).Tint(kBlue);
        // The message has its room even while it is hidden, so that the popup does not jump under the typing child.
        ui::Builder messageRoom = step.Stack("MessageRoom").Width(kNameWidth).MinHeight(48);
        popup.InfoMessage = messageRoom.Label("InfoMessage").Bold().Tint(kRed.Darker(0.15f)).Hidden();

        ui::Builder info = step.Column("NameInfo").Width(kNameWidth).Padding(24).Background(kSand, 24).Hidden();
        info.Paragraph("Text", Terms::NewPlayerNameInfoPopup).FontSize(kSmallText + 2);
        // Captures the scene object and not the builder, which is a local that ends with this
        // function. Each click turns the explanation on or off.
        help.OnClick([&info = info.Object()] { info.SetActive(!info.IsActive()); });
    });
}

const std::vector<GameConfig::ModConfig>& Modules() {
    return GameConfigManager::instance()->GameConfig.ModulesConfiguration;
}

void AddModuleStep(ui::Builder parent, NewAccountPopup& popup) {
    popup.Step2 = parent.Column("Step2", [&](ui::Builder& step) {
        step.Label("Question", Terms::StartFrom);
        ui::Builder grid = step.Grid("Modules", 2).FollowsText();
        // The index counts from 0 while the button names count from 1, so index 0 makes "Module1".
        for (int index = 0; const GameConfig::ModConfig& module : Modules()) {
            ui::Builder button =
                grid.Button(Text::Format("Module{0}", index + 1), "", "worlds/" + module.world + "/host");
            button.Align(ui::Align::Start)
                .Padding({24, 6})
                .MinWidth(440)
                .Background(kWhite, 24, kLipDepth)
                .FontSize(kBodyText);
            button["Icon"].Size(72);
            // Buttons are stored in the order of Modules(), so one index serves both lists.
            // SetStartingModulesTexts and SelectedModule depend on that. The handler copies the
            // index because the loop goes on to change it.
            popup.ModuleButtons.push_back(
                button.OnClick(popup, [&popup, index] { popup.ChooseStartingModule(index); }));
            ++index;
        }
    });
}

}  // namespace

void NewAccountPopup::OnCreate() {
    input->onValueChanged.Add(this, &NewAccountPopup::CheckNewAccountName);
    // Submitting the field clicks the yes button instead of calling ConfirmName, so both ways to
    // confirm take the same path.
    input->onSubmit.Add(yesButton.Get(), &ui::Button::Click);
    input->onFocusChanged.Add(*this, WindowsVirtualKeyboard::FollowFocus);
}

// The same popup is used for every new player, so each opening starts over with the first step,
// the first module and no name.
void NewAccountPopup::OnEnable() {
    // Written at each opening, so that the captions follow a change of language.
    SetStartingModulesTexts();
    ShowStep(1);
    ChooseStartingModule(0);
    input->SetText("");
    input->Focus();
    // Called outright, so the button and the message are right even if emptying the field raised
    // no change.
    CheckNewAccountName();
}

void NewAccountPopup::SetStartingModulesTexts() {
    for (size_t i = 0; i < ModuleButtons.size(); ++i) {
        std::string text = ScriptLocalization::MainMenu::NewPlayerStartingModule();
        text = Text::Replace(text, "{moduleName}", Localization::Raw(Modules()[i].nameTerm));
        text = Text::Replace(text, "{moduleNumber}", std::to_string(i + 1));
        ModuleButtons[i]->Child("Text")->Get<ui::Label>().SetText(text);
    }
}

// Of the yes and create buttons exactly one shows for steps 1 and 2. Step2 is null where the
// edition has no module step.
void NewAccountPopup::ShowStep(int step) {
    Step1->SetActive(step == 1);
    yesButton->object.SetActive(step == 1);
    if (Step2) Step2->SetActive(step == 2);
    CreateAccountButton->object.SetActive(step == 2);
}

/// Spaces at either end are not seen on a button, so they never make a name another.
std::string NewAccountPopup::TypedName() const {
    return Text::Trim(input->GetText());
}

void NewAccountPopup::CheckNewAccountName() {
    const std::string text = TypedName();
    // Commands are kept from the name rules, which could otherwise refuse them. An empty field is
    // not refused either, as nothing has been typed yet.
    std::optional<Term> refusal = text.empty() || FindCommand(text) ? std::nullopt : CheckAccountName(text);
    // Spaces alone are no name, and the child must be told why nothing goes on.
    if (text.empty() && !input->GetText().empty())
        refusal = ScriptTerms::MainMenu::NewPlayerNameStartsWithBannedSymbols;
    // An empty field disables the button without a message, three spaces disable it with one, and
    // "/sync" enables it.
    yesButton->interactable = !text.empty() && !refusal;
    InfoMessage->object.SetActive(refusal.has_value());
    if (refusal) InfoMessage->SetText(*refusal);
}

void NewAccountPopup::ConfirmName() {
    ShowStep(2);
    SkipStep2IfCreatingTeacherAccount();
}

void NewAccountPopup::SkipStep2IfCreatingTeacherAccount() {
    const std::string text = TypedName();
    // Three cases have no module to ask for: an edition without the step, a command, and a
    // teacher's name. The account is then made, or the command run, within the same click.
    if (!Step2 || FindCommand(text) || AccountsManager::CheckIfStringEqualsToTeacherNameInAnyLanguage(text)) {
        CreateNewAccount();
    }
}

void NewAccountPopup::ChooseStartingModule(int index) {
    // Also covers a popup without module buttons, where even index 0 is out of range. The lines
    // below rely on this to index the list.
    if (index < 0 || index >= std::ssize(ModuleButtons)) return;
    // The old choice is unmarked before SelectedModule is overwritten, since afterwards its index
    // is lost. Choosing the same module twice unmarks and marks it again.
    ui::Builder(*ModuleButtons[size_t(SelectedModule)]).Tint(kWhite).Outline(kInk, 0);
    SelectedModule = index;
    ui::Builder(*ModuleButtons[size_t(SelectedModule)]).Tint(kChosenModule).Outline(kInk, 5);
}

void NewAccountPopup::CreateNewAccount() {
    const std::string text = TypedName();
    // Hidden before the command runs, so "/debug" does not open its popup beside this one.
    object.SetActive(false);
    if (const Command command = FindCommand(text)) return command();
    // Without a module step SelectedModule is still 0, so the first module is passed.
    AccountsManager::instance()->CreateNewAccount(text, SelectedModule);
}

ui::Builder AddNewAccountPopup(ui::Builder canvas) {
    return canvas.Popup("NewAccountPopUp", [](ui::Builder& window) {
        auto& popup = window.Spacing(kGap).Add<NewAccountPopup>();
        window.Add<MoveInputField>().offset = 0.2f;
        window.Title(Terms::NewPlayer);
        ui::Builder middle = window.Column("MiddlePanel").Spacing(28);
        AddNameStep(middle, popup);
        // Where this is skipped, Step2 stays null and ModuleButtons empty, which the methods above
        // allow for.
        if (!Modules().empty() && !IsEdition(Edition::TWISTEL)) AddModuleStep(middle, popup);

        ui::Builder buttons = middle.Row("ButtonPanel").Spacing(32).FollowsText();
        const auto add = [&](const char* name, Term caption, const char* glyph, Color color) {
            return buttons.Button(name, caption, glyph).Tint(color).MinWidth(260);
        };
        // The answer that goes on first, as in every question of the game.
        popup.yesButton = add("YesButton", ScriptTerms::Vexo_MessageBox::OkButton, "icons/check", kGreen)
                              .OnClick(popup, &NewAccountPopup::ConfirmName);
        popup.CreateAccountButton = add("CreateAccountButton", Terms::CreatePlayer, "icons/check", kGreen)
                                        .OnClick(popup, &NewAccountPopup::CreateNewAccount);
        add("CancelButton", ScriptTerms::Vexo_MessageBox::CancelButton, "icons/close", kSlate).Closes(window);
    });
}
