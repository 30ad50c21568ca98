#include "app/scenes/ProgramTools.h"

#include "capture/blocks/BlockEditorScreen.h"
#include "level/orders/Commander.h"

void AddProgramTools(ui::Builder canvas, const PlayScreen& screen) {
    using namespace ui::theme;
    TransitionController& transition = BuildBlockEditor(canvas, screen.mainPanel);
    screen.commander->blueprintButton = BuildBlueprintButton(screen.mainPanel, transition)
                                            .Anchor(ui::kBottomRight, {kMargin + 12, kMargin + kMainButton + 36});
}
