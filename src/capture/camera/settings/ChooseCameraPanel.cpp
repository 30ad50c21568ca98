/*
 * Lets the player pick a camera and keeps the choice, by index and name, in the preferences.
 * Opening the popup and pressing a device button both go through ChangeCamera, which refreshes the
 * device list, opens the preview and then rebuilds the buttons from that state. Turning and
 * mirroring act on the preview until SaveCameraToPlayerPrefs writes them. The manager stores the
 * first camera when none is stored yet, and opens the popup if there are several.
 */
#include "capture/camera/settings/ChooseCameraPanel.h"

#include "base/Text.h"
#include "capture/camera/CameraPreferences.h"
#include "capture/camera/settings/CameraSettings.h"
#include "engine/Preferences.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Camera.h"
#include "terms/MainMenu.h"

using namespace CameraPreferences;
using namespace ui::theme;
namespace Terms = ScriptTerms::MainMenu;

namespace {

constexpr Vector2Int kPreviewResolution{320, 240};

// Leaves Preferences::Save to the caller, so that several values can be written together. An index
// outside the list throws.
void StoreCamera(const std::vector<CameraInfo>& cameras, int index) {
    Preferences::SetInt(CAMERA_INDEX_USER_PREF, index);
    Preferences::SetString(CAMERA_NAME_USER_PREF, cameras.at(size_t(index)).name);
}

}  // namespace

void ChooseCameraPanel::OnCreate() {
    for (const char* key : {CAMERA_ROT_Z_USER_PREF, CAMERA_ROT_Y_USER_PREF}) {
        if (!Preferences::Has(key)) Preferences::SetInt(key, 0);
    }
    Preferences::Save();
}

void ChooseCameraPanel::OnEnable() {
    leavesSettings = false;
    ChangeCamera(Preferences::GetInt(CAMERA_INDEX_USER_PREF, current));
}

void ChooseCameraPanel::OnFrame() {
    NoDevicesText->SetActive(!preview->IsPlaying());
}

void ChooseCameraPanel::ChangeCamera(int index) {
    OpenCamera(index);
    InstantiateDevicesButtons();
}

void ChooseCameraPanel::OpenCamera(int index) {
    devices = CameraFeed::Cameras();
    // An index that does not fit falls back to the first camera: with two devices, 2 and a stored
    // -1 both become 0. Without devices current is 0 too, so the list must be tested for being
    // empty before current is used.
    current = index >= 0 && index < std::ssize(devices) ? index : 0;
    devices.empty() ? preview->Close() : preview->Open(devices[size_t(current)], kPreviewResolution);
}

void ChooseCameraPanel::InstantiateDevicesButtons() {
    ButtonsPanel->DestroyChildren();
    for (int i = 0; i < std::ssize(devices); ++i) {
        const auto label = [i] { return Text::Format("{0} {1}", ScriptLocalization::MainMenu::Camera(), i + 1); };
        ui::Builder button = ui::Builder(*ButtonsPanel).Button(Text::Format("Device{0}", i), label, "icons/camera");
        ShowChosen(button.OnClick(*this, [this, i] { ChangeCamera(i); }), i == current);
    }
}

void ChooseCameraPanel::RotateCameraZ() {
    // Switches between 0 and 1.
    preview->Rotation().SetImageRotationZAxisPreference(1 - preview->Rotation().rotationZ);
}

void ChooseCameraPanel::RotateCameraY() {
    preview->Rotation().SetImageRotationYAxisPreference(1 - preview->Rotation().rotationY);
}

void ChooseCameraPanel::SaveCameraToPlayerPrefs() {
    if (devices.empty()) {
        // The manager takes -1 for no choice, and looks for a camera again when it is next
        // created. The stored rotation stays as it was.
        Preferences::SetInt(CAMERA_INDEX_USER_PREF, -1);
    } else {
        StoreCamera(devices, current);
        Preferences::SetInt(CAMERA_ROT_Z_USER_PREF, preview->Rotation().rotationZ);
        Preferences::SetInt(CAMERA_ROT_Y_USER_PREF, preview->Rotation().rotationY);
    }
    Preferences::Save();
    if (leavesSettings) Scenes::Find<ChooseCameraManager>()->LeaveSettings();
}

void ChooseCameraManager::OnCreate() {
    if (Preferences::GetInt(CAMERA_INDEX_USER_PREF, -1) != -1) return;
    const std::vector<CameraInfo> cameras = CameraFeed::Cameras();
    if (cameras.empty()) return;
    // Stored before the player is asked, so closing the popup without saving leaves the first
    // camera chosen, and the question does not come back at the next start.
    StoreCamera(cameras, 0);
    Preferences::Save();
    if (cameras.size() == 1) return;

    CallAfter(0, [this] {
        SettingsPanel->SetActive(true);
        panel->object.SetActive(true);
        // Has to come last: activating the popup runs its OnEnable, which clears the flag set
        // here.
        panel->SetupNextButton();
    });
}

void ChooseCameraManager::LeaveSettings() {
    SettingsPanel->SetActive(false);
    if (MainPanel) MainPanel->SetActive(true);
}

ui::Builder AddChooseCameraPanel(ui::Builder canvas) {
    return canvas.Popup("ChooseCameraPanel", [](ui::Builder& popup) {
        auto& panel = popup.MaxWidth(Sizing::kUnlimited).Spacing(24).Add<ChooseCameraPanel>();
        popup.Title(Terms::ChooseCamera);
        popup.Label("Instructions", Terms::ChooseCameraLongText).MaxWidth(1040);
        popup.Row("Middle", [&](ui::Builder& middle) {
            const ui::Builder monitor = BuildMonitor(middle.Spacing(32));
            panel.preview = monitor["Preview"];
            panel.NoDevicesText = monitor["NoDevicesText"];

            ui::Builder controls = middle.Column("Controls").Width(380).FillHeight().Align(ui::Align::Stretch);
            // InstantiateDevicesButtons empties this node at each change of camera, so nothing
            // else can live in it.
            panel.ButtonsPanel = controls.Scroll("Cameras").Height(0).Grow()["Viewport/Content"].Padding({0, 12});
            controls.Button("RotateZButton", ScriptTerms::Camera::Turn, "icons/turn")
                .OnClick(panel, &ChooseCameraPanel::RotateCameraZ);
            controls.Button("RotateYButton", ScriptTerms::Camera::Mirror, "icons/mirror")
                .OnClick(panel, &ChooseCameraPanel::RotateCameraY);
        });
        BuildSaveButton(popup).OnClick(panel, &ChooseCameraPanel::SaveCameraToPlayerPrefs).Closes(popup);
        AddCloseButton(popup, "BackButton");
    });
}
