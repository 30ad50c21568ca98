#pragma once

#include "engine/ui/Builder.h"
#include "shell/config/GameConfig.h"

// What the loading screen and the menus are dressed in.

Sprite EditionBackdrop(Edition edition = CurrentEdition());
/// The game's name, with the edition's on a ribbon below it.
ui::Builder AddLogo(ui::Builder parent, float width);
ui::Builder AddWavingHero(ui::Builder parent, float height);
/// The backdrop, with the hero, his ship and a friend around the middle of the screen.
void AddMenuScenery(ui::Builder canvas);
