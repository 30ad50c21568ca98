#include "app/scenes/ProgramTools.h"

#include "capture/blocks/BlockEditorScreen.h"
#include "capture/camera/scan/CameraWindow.h"
#include "level/orders/Commander.h"

void AddProgramTools(ui::Builder canvas, const PlayScreen& screen) {
    using namespace ui::theme;
    TransitionController& transition = BuildBlockEditor(canvas, screen.mainPanel);
    screen.commander->blueprintButton = BuildBlueprintButton(screen.mainPanel, transition)
                                            .Anchor(ui::kBottomRight, {kMargin + 12, kMargin + kMainButton + 36});

    const Ref<SceneObject> photoButton = BuildPhotoButton(screen.mainPanel, BuildCameraWindow(canvas, screen.mainPanel))
                                             .Anchor(ui::kBottomRight, {kMargin, kMargin + kLipDepth});
    // It lies where the editor's run button was, and a second tap must not open the camera over the run.
    transition.onRunPending.Add(*photoButton, [photoButton](bool isPending) { photoButton->SetActive(!isPending); });
    screen.commander->onOrderExecution.Add(*photoButton, [photoButton] { photoButton->SetActive(false); });
}
