/*
 * Builds a tutorial's panel: a popup with one column for each page, and a footer with the check
 * box, the dots and the buttons. Make uses a registered template if there is one, and otherwise
 * MakePages reads the file and FurnishPanel lays out its pages. The pager then shows one page at a
 * time, starting whenever the panel is enabled. A tutorial that cannot be read gives an empty
 * reference, which callers have to expect.
 */
#include "level/tutorials/TutorialPanels.h"

#include <map>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/blocks/BlockPanels.h"
#include "level/tutorials/IllustrationView.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/Tutorial.h"

using namespace ui::theme;

namespace {

constexpr Vector2 kPictureSize{1080, 470};

struct Registry {
    std::map<std::string, Template> panels;
};

/// Turns the pages of a panel, and closes it after the last.
class Pager : public Component {
public:
    void Previous() { Show(current - 1); }
    // After the last page the panel hides itself. For one opened from the compendium, that sets
    // off TutorialDestroyer::OnDisable.
    void Next() { current + 1 < std::ssize(pages) ? Show(current + 1) : object.SetActive(false); }

    // Pages and dots run in parallel and must be equally long, since Show uses one index for both.
    // These lists and the two references below must be filled before the panel is enabled.
    std::vector<Ref<SceneObject>> pages;
    std::vector<Ref<ui::Panel>> dots;
    Ref<SceneObject> previousButton;
    Ref<ui::Image> nextIcon;

private:
    // A panel that is opened again starts from its first page, whatever page it was closed on.
    void OnEnable() override { Show(0); }

    // The page must be a valid index. Previous does no check of its own and relies on its button
    // being hidden on page 0. Of three pages, 0 and 1 show the chevron, and 2 shows the check
    // mark.
    void Show(int page) {
        current = page;
        for (int i = 0; i < std::ssize(pages); ++i) {
            pages[i]->SetActive(i == page);
            dots[i]->color = i == page ? kInk : kLip;
        }
        previousButton->SetActive(page > 0);
        nextIcon->sprite = page + 1 < std::ssize(pages) ? "icons/chevron-right" : "icons/check";
    }

    int current = 0;
};

void BuildPicture(ui::Builder row, const std::string& name) {
    if (name.starts_with("icons/")) {
        row.Group("Button").Size(280).Background(kOrange, ui::Panel::kRound, 14).Image("Icon", name).Size(170);
    } else {
        row.Image("Drawing", name).Height(kPictureSize.y - 50);
    }
}

void BuildFooter(ui::Builder panel, Pager& pager) {
    // Onwards is the way the language reads.
    ui::Builder footer = panel.Row("Footer").FillWidth().FollowsText();
    TutorialPanels::AddDontShowAgainToggle(footer);
    footer.Spacer();

    ui::Builder dots = footer.Row("Dots").Anchor(ui::kCentre).Spacing(14);
    for (size_t i = 0; i < pager.pages.size(); ++i) pager.dots.push_back(dots.Group("Dot").Size(20).Background(kLip));
    // A single page needs no dots, but its dot is still made, because Show colours it.
    dots.Object().SetActive(pager.pages.size() > 1);

    footer.Row("TutorialBottomButtons", [&](ui::Builder& row) {
        row.FollowsText();
        pager.previousButton = row.RoundButton("PrevButton", "icons/chevron-left").OnClick(pager, &Pager::Previous);
        // The icon inside the button is kept, not the button, so that Show can swap its sprite.
        pager.nextIcon =
            row.RoundButton("OkButton", "icons/check", 116).Tint(kOrange).OnClick(pager, &Pager::Next)["Icon"];
    });
}

void FurnishPanel(ui::Builder& panel, const std::string& name, const TutorialDefinition& tutorial) {
    auto& pager = panel.MaxWidth(Sizing::kUnlimited).Padding({48, 32}).Spacing(8).NudgesOnStrayTaps(panel).Add<Pager>();
    for (const TutorialPage& content : tutorial.pages) {
        // Numbered from 1. Tutorial.cpp recognises a page by the beginning "Scene".
        const std::string pageName = "Scene" + std::to_string(pager.pages.size() + 1);
        // Pages are built hidden, and Show turns on the current one.
        pager.pages.push_back(panel.Column(
            pageName, [&](ui::Builder& page) { TutorialPanels::FurnishPage(page.Hidden(), name, content); }));
    }
    // Comes after the pages, because the footer makes one dot for each page it finds in the pager.
    BuildFooter(panel, pager);
    AddCloseButton(panel, "TutorialCloseButton");
}

/// The level plays on without a tutorial whose file, or whose legend, is damaged.
std::optional<TutorialDefinition> ReadTutorial(const std::string& name) {
    try {
        // Only a FileError is handled here. Anything else that is thrown passes on to the caller.
        return TutorialDefinition::Load(name);
    } catch (const FileError& error) {
        Log::Error(error.what());
        ReportDamagedInstall(error.Path());
        return std::nullopt;
    }
}

}  // namespace

namespace TutorialPanels {

void Register(const std::string& name, Template panel) {
    // A second registration under the same name replaces the first.
    Shared<Registry>().panels[name] = std::move(panel);
}

bool Exists(const std::string& name) {
    return TutorialDefinition::Exists(name);
}

Ref<SceneObject> Make(const std::string& name, SceneObject& host) {
    const auto& registered = Shared<Registry>().panels;
    const auto found = registered.find(name);
    if (found == registered.end()) return MakePages(name, host);
    // The file is read even though the template takes the place of its pages, so a damaged
    // tutorial gives nothing in this form too.
    if (!ReadTutorial(name)) return {};
    // The name matters: the host finds its panels by it, and the player's preference is stored
    // under it.
    return ui::Builder(found->second.Instantiate(host)).Named(name).Fill();
}

Ref<SceneObject> MakePages(const std::string& name, SceneObject& host) {
    Ref<SceneObject> panel;
    if (Exists(name)) {
        if (const std::optional<TutorialDefinition> tutorial = ReadTutorial(name)) {
            Log::Guarded([&] {
                // Assigned only once the popup is complete, so a failure while furnishing it
                // leaves the reference empty.
                panel =
                    ui::Builder(host).Popup(name, [&](ui::Builder& popup) { FurnishPanel(popup, name, *tutorial); });
            });
        }
    } else {
        Log::Warning("There is no tutorial " + name);
    }
    return panel;
}

ui::Builder AddDontShowAgainToggle(ui::Builder parent) {
    ui::Builder toggle = parent.Toggle("TutorialToggle", ScriptTerms::Tutorial::DontShowAgain).FontSize(kSmallText);
    toggle.Get<ui::Toggle>().ShowOn(true);
    toggle.Add<ToggleSavePref>();
    return toggle;
}

void FurnishPage(ui::Builder page, const std::string& name, const TutorialPage& content) {
    page.Width(kPictureSize.x).Spacing(20);
    page.Title(Caption::OfTerm("Tutorial/Titles/" + name)).MaxWidth(kPictureSize.x - 2 * kRoundButton);

    ui::Builder picture = page.Row("Picture").Size(kPictureSize.x, kPictureSize.y).Padding({32, 12}).Spacing(48);
    picture.Background(kSand, kRadius);
    // With a height of 470 this gives 400 for the board, while programs may reach 430 and a
    // drawing gets 420.
    const float tallest = kPictureSize.y - 70;
    for (const std::vector<std::string>& rows : content.programs) {
        auto& visualizer = BuildProgram(picture, "Program", 0.9f).MaxHeight(tallest + 30).Get<BlocksVisualizer>();
        visualizer.visualizeProgram(ProgramFromNames(*visualizer.manager, rows), true);
    }
    if (!content.picture.empty()) BuildPicture(picture, content.picture);
    // A width of zero marks a page without a board, which has no beats to play.
    if (content.board.size.x > 0) BuildIllustration(picture, content.board).MaxHeight(tallest);

    page.Label("Text", Caption::OfTerm(content.text)).FontSize(36).Size(kPictureSize.x, 146);
}

}  // namespace TutorialPanels
