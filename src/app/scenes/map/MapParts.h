#pragma once

#include "engine/ui/Builder.h"
#include "shell/map/WorldAtlas.h"

// The pieces that the world map's two forms, the intro and the outro are put together from.

/// Fills `parent` with the sea, and draws the continents in it. The atlas's points count from `middle`.
void BuildEarth(ui::Builder parent, float scale = 1, Vector2 middle = {});
/// The Earth with a button for each module, and the routes between them.
void BuildModuleMap(ui::Builder menu);
/// For each module a child of `container` with its greeting, its new blocks and its level window.
void BuildModulePopUps(ui::Builder container, ui::Builder moduleButtons);
/// The button that shows the ship as far as it is mended, and the panel that it opens.
void BuildSpaceship(ui::Builder buttons, ui::Builder popUps);
/// The scrolling sky with a platform for each level. The task popup goes into `popUps`.
void BuildPlatformMap(ui::Builder menu, ui::Builder popUps);

/// A hand that points a new player to the middle of `target`.
void AddMovingHand(ui::Builder target, Vector2 offset);
/// A twinkling star.
ui::Builder AddSparkle(ui::Builder parent, float size);
ui::Builder AddSkipButton(ui::Builder controls);
