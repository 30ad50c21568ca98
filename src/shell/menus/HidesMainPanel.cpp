/*
 * Brings the main panel back once no other open panel still needs it hidden.
 */
#include "shell/menus/HidesMainPanel.h"

#include "engine/scene/Scene.h"

void HidesMainPanel::OnDisable() {
    if (mainPanel && !Scenes::Find<HidesMainPanel>()) mainPanel->SetActive(true);
}
