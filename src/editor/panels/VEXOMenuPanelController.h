#pragma once

#include "engine/ui/Builder.h"

class VEXOManager;

/// The new-quest panel: a size and an environment, and then the editor starts afresh.
class VEXOMenuPanelController : public Component {
public:
    explicit VEXOMenuPanelController(VEXOManager& manager);

    /// Does nothing until both are chosen.
    void LoadEditorScene();

private:
    void RefreshGridSizeButtons(ui::Builder container);
    void RefreshEnvironmentSizeButtons(ui::Builder container);
    /// One of the container's buttons, of which one at a time stays pressed.
    ui::Builder AddChoice(ui::Builder container, std::string name, std::function<void()> choose);

    VEXOManager& manager;
    bool GridSizeSelected = false;
    bool EnvironmentSelected = false;
    Ref<SceneObject> ConfirmSelectionButton;
};
