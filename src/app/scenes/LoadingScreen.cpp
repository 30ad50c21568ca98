#include "terms/LoadingScreen.h"
#include "app/scenes/Scenes.h"
#include "engine/ui/Builder.h"

void BuildLoadingScreen(Scene& scene) {
    ui::AddCanvas(scene).Column("Panel", [](ui::Builder& panel) {
        panel.Fill().Background(ui::theme::kSky, 0);
        panel.Image("Logo", "ui/logo").Width(800);
        panel.Image("Hero", "characters/vorrin-wave").Height(300);
        panel.Title(ScriptTerms::LoadingScreen::Loading);
    });
}
