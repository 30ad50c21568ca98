/*
 * Lets the player pick a language, and keeps a flag and label sizes in step with the choice. The
 * panel makes its flag buttons anew at each opening, and a click on one sets the language and
 * closes the panel. FlagImageSetter and FontSizeOnLocalize listen for the change of language, and
 * also run their handlers once on creation so that they are right before the first change.
 */
#include "shell/menus/LanguagePanel.h"

#include "shell/config/GameConfig.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/Common.h"
#include "terms/Error.h"
#include "terms/MainMenu.h"

using namespace ui::theme;

namespace {

/// Every language's name stands in that language and in its font, so that its readers find it.
ui::Builder AddFlagButton(ui::Builder flags, const LanguagesConfig::LanguageConfig& entry) {
    const std::string& language = entry.language;
    // Looked up in the language itself and not in the current one. If "MainMenu/Language/English"
    // has no entry there, the button simply reads "English".
    const std::string name = Localization::Find("MainMenu/Language/" + language, language).value_or(language);
    return flags.Column(language, [&](ui::Builder& button) {
        button.Padding(24).Spacing(12).Image("Flag", entry.flag).Size(180, 120);
        ui::Builder text = button.Label("Text", Localization::FixRightToLeft(name, 0, language)).Bold();
        text.Get<ui::Label>().style.font = Localization::Raw(ScriptTerms::FontHeader, language);
        // Decided while the button is built. After a choice the panel closes, and its next opening
        // moves the yellow mark.
        const bool isCurrent = language == Localization::CurrentLanguage();
        button.Background(isCurrent ? kYellow : kSand, 28, kLipDepth).Outline(kInk, isCurrent ? 5 : 0).Clickable();
    });
}

}  // namespace

void LanguagePanelController::OnEnable() {
    InstantiateFlags(GameConfigManager::instance()->LanguageConfig);
}

void LanguagePanelController::InstantiateFlags(const LanguagesConfig& config) {
    ClearContainer();
    for (const LanguagesConfig::LanguageConfig& entry : config.languageConfig) {
        // A language needs both to be offered: the configuration must enable it and the
        // translations must contain it.
        if (!entry.enabled || !Localization::HasLanguage(entry.language)) continue;
        AddFlagButton(*container, entry)
            .OnClick([language = entry.language] {
                // A failure is reported in a box, but the panel closes either way.
                if (!Localization::SetLanguage(language)) ShowErrorBox(ScriptTerms::Error::CannotSaveLanguage);
            })
            .Closes(object);
    }
}

void FlagImageSetter::OnCreate() {
    Localization::LanguageChanged().Add(this, &FlagImageSetter::ChangeGraphic);
    ChangeGraphic();
}

void FlagImageSetter::ChangeGraphic() {
    const LanguagesConfig& config = GameConfigManager::instance()->LanguageConfig;
    // The language is corrected before the flag is chosen, so the flag never stands for a language
    // that was just given up.
    if (!config.FindEnabled(Localization::CurrentLanguage()))
        Localization::SetLanguage(Localization::kFallbackLanguage);
    // Looked up again because the language may have changed just above. If the fallback is not
    // enabled either, the flag stays as it was.
    if (const auto* entry = config.FindEnabled(Localization::CurrentLanguage()))
        currentLanguageFlag->sprite = entry->flag;
}

void FontSizeOnLocalize::OnCreate() {
    Localization::LanguageChanged().Add(this, &FontSizeOnLocalize::OnRefresh);
    OnRefresh();
}

void FontSizeOnLocalize::OnRefresh() {
    ui::Label& label = object.Get<ui::Label>();
    // With the list {"de", "ru"}, the code "de" counts 1 and turns shrinking on, while "en" counts
    // 0 and turns it off.
    label.autoSize = std::ranges::count(autoSizeLanguages, Localization::CodeOf()) > 0;
    // Set in both cases, so a label returns to its normal size after a language that shrank it.
    label.style.size = normalSize;
}

ui::Builder AddLanguagePanel(ui::Builder parent) {
    return parent.Popup("LanguagePanel", [](ui::Builder& popup) {
        // Its parent may be a smaller popup.
        popup.Width(880).MinHeight(540).Get<ui::ShrinkToFit>().DestroyComponent();
        auto& controller = popup.Add<LanguagePanelController>();
        popup.Title(ScriptTerms::MainMenu::ChooseLanguage);
        popup
            .Scroll("List",
                    [&](ui::Builder& flags) {
                        controller.container = flags.Named("Flags").Arranged<ui::Grid>(3).Padding({18, 14});
                    })
            .MaxHeight(640);
        AddCloseButton(popup);
    });
}
