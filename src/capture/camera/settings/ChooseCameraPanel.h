#pragma once

#include "capture/camera/CameraPicture.h"

/// Lists the cameras, shows the chosen one, and lets the player turn and mirror its picture. Only saving stores it.
class ChooseCameraPanel : public Component {
public:
    void ChangeCamera(int index);
    void RotateCameraZ();
    void RotateCameraY();
    void SaveCameraToPlayerPrefs();
    /// Makes this showing's save button lead out of the settings as well.
    void SetupNextButton() { leavesSettings = true; }

    Ref<CameraPicture> preview;
    Ref<SceneObject> ButtonsPanel, NoDevicesText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void InstantiateDevicesButtons();
    void OpenCamera(int index);

    std::vector<CameraInfo> devices;
    int current = 0;
    bool leavesSettings = false;
};

/// Sees to it that a camera is chosen at the first start, and asks which one where there are several.
class ChooseCameraManager : public Component {
public:
    void LeaveSettings();

    /// A menu may have no main panel.
    Ref<SceneObject> MainPanel, SettingsPanel;
    Ref<ChooseCameraPanel> panel;

private:
    void OnCreate() override;
};

/// The hidden popup "ChooseCameraPanel".
ui::Builder AddChooseCameraPanel(ui::Builder canvas);
