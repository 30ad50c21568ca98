/*
 * Adds the camera's entries to the settings list and builds the widgets that the camera popups
 * share. Each entry opens a popup created on the canvas. AddCameraSettings also sets up the
 * manager that asks for a camera at the first start, and gives it the same popup that the settings
 * button opens.
 */
#include "capture/camera/settings/CameraSettings.h"

#include "capture/camera/settings/ButtonsPosition.h"
#include "capture/camera/settings/CalibrateCameraPanel.h"
#include "capture/camera/settings/ChooseCameraPanel.h"
#include "shell/menus/SettingsPanel.h"
#include "terms/Camera.h"
#include "terms/MainMenu.h"

using namespace ui::theme;

namespace {

/// Right below the language, and so above the ways to leave.
ui::Builder AddOption(ui::Builder settings, std::string name, Caption caption, Sprite glyph) {
    ui::Builder option = settings["Options"].Button(std::move(name), std::move(caption), std::move(glyph));
    // A new option pushes the earlier ones down, so the last added comes first. With the language
    // at 2, the calibration lands at 3; then the camera choice takes 3 and moves it to 4.
    option.Object().SetSiblingIndex(settings["Options/LanguageButton"].Object().SiblingIndex() + 1);
    return option;
}

}  // namespace

void AddCameraSettings(ui::Builder canvas, ui::Builder settings, Ref<SceneObject> mainPanel) {
    namespace Terms = ScriptTerms::MainMenu;
    settings.Get<SettingsPanelController>().CalibrateCameraButton =
        AddOption(settings, "CalibrateCameraButton", Terms::CalibrateCamera, "icons/target")
            .Opens(AddCalibrateCameraPanel(canvas));

    const ui::Builder choice = AddChooseCameraPanel(canvas);
    AddOption(settings, "ChooseCameraButton", Terms::Camera, "icons/camera").Opens(choice);
    auto& manager = canvas.Add<ChooseCameraManager>();
    manager.MainPanel = mainPanel;
    manager.SettingsPanel = settings;
    manager.panel = choice;
}

void AddButtonSideSetting(ui::Builder canvas, ui::Builder settings) {
    AddOption(settings, "ButtonsPositionButton", ScriptTerms::Camera::ButtonsSide, "icons/camera")
        .Opens(AddButtonsPositionPanel(canvas));
}

ui::Builder BuildMonitor(ui::Builder parent) {
    return parent.Group("Monitor", [](ui::Builder& monitor) {
        BuildCameraPicture(monitor.Size(640, 480).Background(kInk, 0));
        // Added after the picture so that it lies over it. Both popups find the notice by this
        // name and switch it each frame.
        monitor.Column("NoDevicesText", [](ui::Builder& notice) {
            notice.Hidden().Fill().Padding(48).Background(kInk, 0);
            notice.Icon("Picture", "icons/warning", 110).Tint(kYellow);
            notice.Label("Text", ScriptTerms::MainMenu::NoWebCamFound).Tint(kWhite);
        });
    });
}

ui::Builder BuildSaveButton(ui::Builder parent) {
    return parent.Button("SaveButton", ScriptTerms::Camera::Save, "icons/check").Tint(kOrange).MinWidth(380);
}

void ShowChosen(ui::Builder button, bool isChosen, Color highlight) {
    // Sets tint and outline in both cases, so a later call with false takes the mark away again.
    button.Tint(isChosen ? highlight : kWhite).Outline(kInk, isChosen ? 5 : 0);
}
