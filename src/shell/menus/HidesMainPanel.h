#pragma once

#include "engine/scene/SceneObject.h"

/// On each panel of a main menu. While any of them is open the main panel is hidden, so that the back key closes that
/// panel and does not find the exit button.
class HidesMainPanel : public Component {
public:
    explicit HidesMainPanel(Ref<SceneObject> mainPanel) : mainPanel(mainPanel) {}

private:
    void OnEnable() override { mainPanel->SetActive(false); }
    void OnDisable() override;

    Ref<SceneObject> mainPanel;
};
