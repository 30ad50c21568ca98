#include "editor/panels/VEXOTutorialView.h"

#include "base/Text.h"
#include "editor/VEXOEditorConfiguration.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Vexo.h"

using namespace ui::theme;

namespace LumaroEditor {

namespace Terms = ScriptTerms::Vexo_Editor_Tutorial;

void VEXOTutorialView::OnMainViewInitialized() {
    ui::Builder window = object;
    window.MaxWidth(1320).Padding({36, 36}).Title(Terms::TutorialWindowTitle);
    const auto furnish = [&](ui::Builder& list) {
        list.Spacing(16).Paragraph("Introduction", WithPictures(Terms::TutorialIntroduction.key));
        for (int number = 1; number <= VEXOEditorConfiguration::Instance().NumberOfTutorialItems; ++number) {
            AddSection(list, number);
        }
    };
    window.Scroll("UIQestEditorTutorialItemsList", furnish).Size(1240, 720);
    AddCloseButton(window);
}

/// A section without a title is left out.
void VEXOTutorialView::AddSection(ui::Builder list, int number) {
    const std::string key = Text::Format("Vexo/Editor/Tutorial/TutorialSection{0}", number);
    const auto has = [&](const char* part) { return !Localization::Find(key + part).value_or("").empty(); };
    if (!has("Title")) return;

    list.Column(Text::Format("Section{0}", number), [&](ui::Builder& card) {
        card.Background(kWhite, 24).Padding({28, 20}).Spacing(8);
        card.Row("Heading", [&](ui::Builder& heading) {
            heading.FillWidth().FollowsText();
            heading.Label("Title", Caption::OfTerm(key + "Title")).FontSize(38).Bold();
            heading.Spacer();
            if (has("Icons")) heading.Label("Icons", WithPictures(key + "Icons")).FontSize(56);
        });
        card.Paragraph("Description", WithPictures(key + "Description")).FontSize(30);
    });
}

Caption VEXOTutorialView::WithPictures(std::string key) const {
    return [key, entries = editor.GetEntries()] {
        std::string text = Localization::Raw(key);
        for (const UIQuestMapItemPtr& entry : entries) {
            const std::string tag = entry->Pictures.empty() ? "" : "<sprite=" + entry->Pictures.back().Name() + ">";
            text = Text::Replace(text, "{" + entry->Text + "}", tag);
        }
        return Localization::FixRightToLeft(text);
    };
}

}  // namespace LumaroEditor
