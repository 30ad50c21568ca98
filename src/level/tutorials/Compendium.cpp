/*
 * Builds the reference book and its window. `BuildCompendium` puts one `Compendium` for each of
 * four editions into a single popup, and the manager then destroys those of other editions. A book
 * loads its chapters when it is created, drops what the game lacks, and adds a tab and a page for
 * each chapter at the same index. That shared index is how a tab finds its page, and
 * `currentTabNumber` says which pair is open.
 */
#include "level/tutorials/Compendium.h"

#include "base/Text.h"
#include "level/blocks/BlockPanels.h"
#include "level/blocks/TextBlock.h"
#include "level/tutorials/CompendiumBook.h"
#include "level/tutorials/Tutorial.h"
#include "level/tutorials/TutorialPanels.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Compendium.h"

using namespace ui::theme;

namespace {

constexpr Color kOpenTab{0.965f, 0.882f, 0.48f};
constexpr Vector2 kBookSize{1380, 720};

// A block that the running configuration lists no id for is one the game lacks.
bool EditionLacks(BlockKind kind) {
    return GameConfigManager::instance()->GameConfig.BlocksManager.getIDListByName(NameOf(kind)).empty();
}

/// Without the tutorials and the blocks that this game does not have.
std::vector<CompendiumBook::Chapter> ChaptersOf(Edition edition) {
    // The order matters: blocks go first, then the entries left without any, and last the chapters
    // left with neither lessons nor entries. An entry of two blocks that loses one stays, with the
    // other.
    auto chapters = CompendiumBook::Load(Text::ToLower(NameOf(edition))).chapters;
    for (CompendiumBook::Chapter& chapter : chapters) {
        std::erase_if(chapter.lessons, [](const auto& lesson) { return !TutorialPanels::Exists(lesson.tutorial); });
        for (CompendiumBook::Entry& entry : chapter.entries) std::erase_if(entry.blocks, EditionLacks);
        std::erase_if(chapter.entries, [](const auto& entry) { return entry.blocks.empty(); });
    }
    std::erase_if(chapters, [](const auto& chapter) { return chapter.lessons.empty() && chapter.entries.empty(); });
    return chapters;
}

ui::Builder BuildTab(ui::Builder tabs, const CompendiumBook::Chapter& chapter) {
    // The new tab is not yet among the children when the name is made, so the first is "Tab1".
    ui::Builder tab = tabs.Button("Tab" + Text::ToString(tabs.Object().ChildCount() + 1),
                                  Caption::OfTerm(chapter.title), chapter.icon);
    tab.Align(ui::Align::Start).Padding({20, 4}).FontSize(28).Justify(TextAlign::Start).Background(kWhite, 22, 6);
    tab["Icon"].Tint(kInk);
    return tab;
}

ui::Builder BuildLesson(ui::Builder page, const CompendiumBook::Lesson& lesson) {
    return page.Row("Open" + lesson.tutorial, [&](ui::Builder& card) {
        card.Background(kWhite, 26, 6).Padding({22, 14}).FollowsText().Clickable();
        ui::Builder picture = card.Image("Picture", lesson.picture).Size(84);
        // Pictures from these two folders are tinted and set less high than the others.
        if (lesson.picture.starts_with("blocks/") || lesson.picture.starts_with("icons/"))
            picture.Size(84, 64).Tint(kPurple);
        card.Column("Texts", [&](ui::Builder& texts) {
            texts.Grow().Spacing(0);
            // Both texts are found through the tutorial's name, so a new lesson needs a term under
            // each of these two paths.
            texts.Paragraph("Title", Caption::OfTerm("Tutorial/Titles/" + lesson.tutorial)).Bold();
            texts.Paragraph("Description", Caption::OfTerm("Compendium/Descriptions/" + lesson.tutorial))
                .FontSize(kSmallText);
        });
        // Has no click of its own: the whole card is clickable.
        card.Group("Play").Size(64).Background(kOrange, ui::Panel::kRound).Image("Icon", "icons/play").Size(36);
    });
}

void BuildEntry(ui::Builder page, const CompendiumBook::Entry& entry) {
    page.Row("Entry", [&](ui::Builder& row) {
        row.Padding({8, 6}).Spacing(28).FollowsText();
        // Several blocks get 470 units to flow in, a single one 270, which leaves more room for
        // the text.
        ui::Builder blocks = row.Flow("Blocks")
                                 .Width(entry.blocks.size() > 1 ? 470 : 270)
                                 .Spacing(14)
                                 .Align(ui::Align::Start)
                                 .FollowsText();
        for (const BlockKind kind : entry.blocks) BuildScaledBlock(blocks, kind, 0.74f);
        row.Label("Text").Grow().FontSize(28).Add<TextBlock>(entry.name, entry.description);
    });
}

}  // namespace

void Compendium::OnCreate() {
    ui::Builder(object).With([this](ui::Builder& book) {
        const auto chapters = ChaptersOf(CompendiumVersion);
        ui::Builder list = book.Scroll("Tabs").Size(380, kBookSize.y);
        // With a single chapter there is nothing to choose between.
        list.Object().SetActive(chapters.size() > 1);
        // Points at the scroll's inner content, whose children are the tab buttons alone. The
        // scroll's own children would not match the pages.
        tabs = list["Viewport/Content"].Spacing(16);
        content = book.Stack("Pages").Size(0, kBookSize.y).Grow().Background(kSand, kRadius);

        for (const CompendiumBook::Chapter& chapter : chapters) {
            // Read before the tab is added, so it counts from 1, and captured by value for the
            // click.
            const int number = tabs->ChildCount() + 1;
            BuildTab(*tabs, chapter).OnClick(*this, [this, number] { OpenCompendiumTab(number); });
            // `page` is the inner content, to be filled, while the hidden scroll around it is the
            // child of `content` that `ShowTab` switches.
            ui::Builder page =
                ui::Builder(*content).Scroll("Page").Fill({0, 10}).Floating().Hidden()["Viewport/Content"].Padding(
                    {24, 14});
            // The name is copied into the click, since `chapters` is gone when this method
            // returns.
            for (const auto& lesson : chapter.lessons)
                BuildLesson(page, lesson).OnClick(*this, [this, name = lesson.tutorial] { OpenTutorial(name); });
            for (const auto& entry : chapter.entries) BuildEntry(page, entry);
        }
    });
    // Every page was built hidden, so the first has to be opened here.
    ShowTab(true);
}

// `ShowTab` works on `currentTabNumber`, so the old tab must be closed before the number changes.
// Opening the tab that is already open hides it and shows it again. The number must lie between 1
// and the count of chapters.
void Compendium::OpenCompendiumTab(int number) {
    ShowTab(false);
    currentTabNumber = number;
    ShowTab(true);
}

void Compendium::ShowTab(bool isOpen) {
    ui::Builder(*tabs->Child(currentTabNumber - 1)).Tint(isOpen ? kOpenTab : kWhite).Outline(kInk, isOpen ? 4 : 0);
    content->Child(currentTabNumber - 1)->SetActive(isOpen);
}

void Compendium::OpenTutorial(const std::string& name) {
    // The window is hidden only if the tutorial did load; otherwise the book stays open.
    if (Scenes::FindWithTag("TutorialContainer")->Get<Tutorial>().LoadTutorialByResName(name))
        object.FindInParents<CompendiumManager>()->Window().SetActive(false);
}

void CompendiumManager::OnCreate() {
    for (const Ref<Compendium>& book : Compendiums) {
        if (!IsEdition(book->CompendiumVersion)) book->object.DestroyNow();
    }
}

ui::Builder BuildCompendium(ui::Builder canvas) {
    return canvas.Group("CompendiumManager", [](ui::Builder& holder) {
        auto& manager = holder.Add<CompendiumManager>();
        // The popup must remain the holder's first child, because `Window` returns child 0.
        ui::Builder window = holder.Popup("Compendium").MaxWidth(Sizing::kUnlimited).Padding({28, 30, 36, 36});
        window.Title(ScriptTerms::Compendium::Title);
        for (const Edition edition : {Edition::PENTO, Edition::CASKO, Edition::TWISTEL, Edition::VEXO})
            manager.Compendiums.emplace_back(
                window.Row("Book").Size(kBookSize.x, kBookSize.y).FollowsText().Add<Compendium>(edition));
        AddCloseButton(window, "BackButton");
    })["Compendium"];
}

// The manager is looked up at the click, so the button may be built before the window.
ui::Builder BuildCompendiumButton(ui::Builder parent) {
    return parent.RoundButton("CompendiumButton", "icons/book").Tint(kPurple).OnClick([] {
        Scenes::Find<CompendiumManager>()->Window().SetActive(true);
    });
}
