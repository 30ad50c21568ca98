/*
 * Lays out the loading screen as one column from logo to progress bar, with a strip for a warning
 * along the bottom edge.
 */
#include "terms/LoadingScreen.h"

#include "app/scenes/Scenes.h"
#include "shell/menus/LanguagePanel.h"
#include "shell/menus/Scenery.h"

void BuildLoadingScreen(Scene& scene) {
    ui::AddCanvas(scene).Column("Panel", [](ui::Builder& panel) {
        panel.Fill().Spacing(28).Padding({0, 0, 0, 120}).Backdrop(EditionBackdrop());
        AddLogo(panel, 800);
        AddWavingHero(panel, 300);
        panel.Pill("Loading").Label("Text", ScriptTerms::LoadingScreen::Loading).Bold();
        panel.Bar("ProgressBar");

        // The strip's height is the 120 that the panel's padding sets aside, so change both
        // together. The label has the same height and is added later, to lie on the strip.
        panel.Group("WarningStrip").Height(120).Anchor(ui::kBottom).Background(ui::theme::kCream, 0);
        ui::Builder warning = panel.Label("ARWarningText").FillWidth(60).Height(120).Anchor(ui::kBottom);
        warning.Add<FontSizeOnLocalize>(ui::theme::kBodyText, std::vector<std::string>{"pl", "ar-AE"});
    });
}
