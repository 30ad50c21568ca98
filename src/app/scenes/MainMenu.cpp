#include "app/scenes/Scenes.h"
#include "shell/menus/Scenery.h"

void BuildMainMenu(Scene& scene) {
    ui::Builder canvas = ui::AddCanvas(scene);
    canvas.Backdrop(EditionBackdrop());
    AddLogo(canvas, 800);
}
