#pragma once

#include "capture/blocks/TransitionController.h"
#include "engine/ui/Builder.h"

/// Adds the block editor to a scene that plays a board: its table to the world, and "BlueprintWindow" to the canvas.
/// `mainWindow` is the board's interface, which hides while the editor is open.
TransitionController& BuildBlockEditor(ui::Builder canvas, Ref<SceneObject> mainWindow);

/// The button that opens the editor.
ui::Builder BuildBlueprintButton(ui::Builder parent, TransitionController& transition);
