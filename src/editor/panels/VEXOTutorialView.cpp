/*
 * Builds the editor's help window from localized terms. Term keys are formed from section numbers,
 * and a section appears only if its title has text, so the terms decide which numbers up to the
 * configured count are shown. Captions that may hold pictures are handed over as functions that
 * fetch the term and put sprite tags in place of entry names.
 */
#include "editor/panels/VEXOTutorialView.h"

#include "base/Text.h"
#include "editor/VEXOEditorConfiguration.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Vexo.h"

using namespace ui::theme;

namespace LumaroEditor {

namespace Terms = ScriptTerms::Vexo_Editor_Tutorial;

namespace {

// For example, number 3 with "Title" gives "Vexo/Editor/Tutorial/TutorialSection3Title".
std::string SectionKey(int number, const char* ending) {
    return Text::Format("Vexo/Editor/Tutorial/TutorialSection{0}", number) + ending;
}

// A missing term and an empty one count the same.
bool HasText(const std::string& key) {
    return !Localization::Find(key).value_or("").empty();
}

}  // namespace

UIQestEditorTutorialItem::UIQestEditorTutorialItem(int number)
    : Icons(SectionKey(number, "Icons")),
      Title(SectionKey(number, "Title")),
      Description(SectionKey(number, "Description")) {}

bool UIQestEditorTutorialItem::HasTitle() const {
    return HasText(Title);
}

bool UIQestEditorTutorialItem::HasIcons() const {
    return HasText(Icons);
}

void VEXOTutorialView::OnMainViewInitialized() {
    ui::Builder window = object;
    window.MaxWidth(1320).Padding({36, 36}).Title(Terms::TutorialWindowTitle);
    const auto furnish = [&](ui::Builder& list) {
        list.Spacing(16).Paragraph("Introduction", WithPictures(Terms::TutorialIntroduction.key));
        // Numbering starts at 1, and a number without a title is passed over without ending the
        // loop.
        for (int number = 1; number <= VEXOEditorConfiguration::Instance().NumberOfTutorialItems; ++number) {
            const UIQestEditorTutorialItem item(number);
            if (item.HasTitle()) FurnishSection(list.Column(Text::Format("Section{0}", number)), item);
        }
    };
    window.Scroll("UIQestEditorTutorialItemsList", furnish).Size(1240, 720);
    AddCloseCross(window).OnClick(editor, &VEXOEdytorView::CloseTutorial);
}

void VEXOTutorialView::FurnishSection(ui::Builder card, const UIQestEditorTutorialItem& item) {
    card.Background(kWhite, 24).Padding({28, 20}).Spacing(8);
    card.Row("Heading", [&](ui::Builder& heading) {
        heading.FillWidth().FollowsText();
        heading.Label("Title", Caption::OfTerm(item.Title)).FontSize(38).Bold();
        heading.Spacer();
        if (item.HasIcons()) heading.Label("Icons", WithPictures(item.Icons)).FontSize(56);
    });
    card.Paragraph("Description", WithPictures(item.Description)).FontSize(30);
}

Caption VEXOTutorialView::WithPictures(std::string key) const {
    // Key and entries are captured by value, so the function needs nothing from the view when it
    // runs later.
    return [key, entries = editor.GetEntries()] {
        std::string text = Localization::Raw(key);
        for (const UIQuestMapItemPtr& entry : entries) {
            // The last picture of an entry is used; for an entry without pictures the placeholder
            // is simply removed.
            const std::string tag = entry->Pictures.empty() ? "" : "<sprite=" + entry->Pictures.back().Name() + ">";
            text = Text::Replace(text, "{" + entry->Text + "}", tag);
        }
        // This comes last because reordering the text first could break up the "{name}"
        // placeholders that Replace looks for.
        return Localization::FixRightToLeft(text);
    };
}

}  // namespace LumaroEditor
