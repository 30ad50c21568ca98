/*
 * Fills two popups with text at the moment they open. The about popup fetches its edition's
 * message whenever it is enabled, while the debug popup gathers facts about the build,
 * configuration, device and accounts each time ShowPopup is called. The two builders lay out the
 * labels and hand them to the controllers, whose `text` must be set before either popup is shown.
 */
#include "shell/menus/InfoPopups.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/HostSystem.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/config/GameVersion.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/MainMenu.h"
#include "terms/Twistel.h"
#include "terms/Vexo.h"

using namespace ui::theme;

namespace {

// Reads through GameConfigManager and AccountsManager without asking whether they are there, so
// both must exist before the popup is opened.
std::string DebugText() {
    const GameConfigManager& manager = *GameConfigManager::instance();
    const GameConfig& config = manager.GameConfig;
    const BlockLocalizeConfig& blocks = manager.BlockConfig;
    const HostSystem& host = Device<HostSystem>();
    const GameVersion version = GameVersion::Installed();

    // Each heading brings its own line break, because the loop below joins the pairs with nothing
    // between them. With three accounts the last pair becomes a new line reading "Accounts: 3". A
    // heading added without the break would run on from the value before it.
    const std::pair<const char*, std::string> lines[] = {
        {"\nGame version: ", version.ToString()},
        {"\nApplication version: ", version.ToLabel()},
        {"\nApplication bundle id: ", config.BundleIdentifier},
        {"\nProduct name: ", config.ProductName},
        {"\nApplication platform: ", host.PlatformName()},
        {"\nVelk version: ", Engine::kVersion},
        {"\nScene count: ", std::to_string(Scenes::RegisteredCount())},
        {"\nGame config: ", Text::Format("{0}.json {1}", config.name, NameOf(config.GameVersion))},
        {"\nDevice id: ", host.UniqueId()},
        {"\nOperating system: ", host.OperatingSystem()},
        {"\nLanguage config: ",
         Text::Format("{0}.json {1}", config.name, manager.LanguageConfig.languageConfig.size())},
        {"\nBlocks config: ", Text::Format("blocks.json {0} {1} {2}", blocks.blockConfig.size(),
                                           blocks.languageBlockConfig.size(), blocks.baseBlockImageConfig.size())},
        {"\nTranslator: ", Text::Format("{0} catalogue", config.name)},
        {"\nLanguage: ", Localization::CurrentLanguage()},
        {"\nAccounts: ", std::to_string(AccountsManager::instance()->GetAccounts().accounts.size())},
    };
    std::string text = "\n" + BuildInfo::OfThisProgram().ToLabel(version);
    for (const auto& [heading, value] : lines) text += heading + value;
    return text;
}

// An edition without a case of its own gets the general message, so a new edition works before it
// has a text.
Term AboutMessage() {
    switch (CurrentEdition()) {
        case Edition::TWISTEL: return ScriptTerms::Twistel_AboutGame::Message;
        case Edition::VEXO: return ScriptTerms::Vexo_MainMenuScene_AboutScreen::Content;
        default: return ScriptTerms::MainMenu_AboutGame::Message;
    }
}

}  // namespace

void AboutGamePopupController::OnEnable() {
    constexpr int kMaxLineLength = 40;
    // Fetched at each opening and not once at creation, so a change of language in between is
    // taken up.
    text->SetText(ScriptLocalization::Get(AboutMessage(), true, kMaxLineLength));
    text->style.align = TextAlign::Reading;
}

void DebugPopupController::ShowPopup() {
    // The text is set before the popup is activated, so the listing of an earlier opening is not
    // seen first.
    text->SetText(DebugText());
    object.SetActive(true);
}

ui::Builder AddAboutGamePopup(ui::Builder canvas) {
    return canvas.Popup("AboutGame", [](ui::Builder& popup) {
        auto& about = popup.Add<AboutGamePopupController>();
        popup.Title(ScriptTerms::MainMenu_AboutGame::Title);
        popup.Row("Body", [&](ui::Builder& body) {
            body.Spacing(40).FollowsText().Image("Picture", "ship/flying").Height(320);
            // Left without text here, as OnEnable fills it.
            about.text = body.Label("Message").MaxWidth(720).FontSize(30);
        });
        popup.Label("Licenses", ScriptTerms::MainMenu::Licenses).FontSize(22).Tint(kFaintInk);
        // The build does not change while the program runs, so this label is set once, unlike the
        // message above.
        popup.Label("BuildInfo", BuildInfo::OfThisProgram().ToLabel(GameVersion::Installed()))
            .FontSize(22)
            .Tint(kFaintInk);
        AddCloseButton(popup, "BackButton");
    });
}

ui::Builder AddDebugPopup(ui::Builder canvas) {
    return canvas.Popup("DebugPopup", [](ui::Builder& popup) {
        auto& debug = popup.Add<DebugPopupController>();
        debug.text = popup.Label("Text").FontSize(kSmallText).Justify(TextAlign::Left);
        // Names from the configuration and the device are shown letter for letter, even where they
        // look like markup.
        debug.text->isRichText = false;
        AddCloseButton(popup);
    });
}
