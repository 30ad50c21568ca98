#include "terms/LoadingScreen.h"

#include "app/scenes/Scenes.h"
#include "shell/menus/Scenery.h"

void BuildLoadingScreen(Scene& scene) {
    ui::AddCanvas(scene).Column("Panel", [](ui::Builder& panel) {
        panel.Fill().Spacing(28).Backdrop(EditionBackdrop());
        AddLogo(panel, 800);
        AddWavingHero(panel, 300);
        panel.Pill("Loading").Label("Text", ScriptTerms::LoadingScreen::Loading).Bold();
        panel.Bar("ProgressBar").Outline(ui::theme::kInk, 4);
        panel.Label("ARWarningText").MaxWidth(1000).Bold().Tint(kWhite).Outline(ui::theme::kInk, 5);
    });
}
