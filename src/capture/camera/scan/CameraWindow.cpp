/*
 * Builds the camera window and the function preview, and hands their widgets to the references in
 * CameraPreview and FunctionController that will drive them. Both components are made first and
 * joined to each other, because the build functions that follow fill in their fields and attach
 * click handlers to them. The widgets are built once, and the camera component later switches them
 * on and off by its state. The main parts are placed by a ButtonPositionSetter, so that they can
 * follow the player's choice of side.
 */
#include "capture/camera/scan/CameraWindow.h"

#include "capture/camera/scan/FunctionController.h"
#include "capture/camera/settings/ButtonsPosition.h"
#include "level/blocks/BlockPanels.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/menus/HidesMainPanel.h"
#include "terms/Blocks.h"
#include "terms/Camera.h"
#include "terms/Level.h"

using namespace ui::theme;

namespace {

// From one side to the other: the buttons, the picture and the strip.
constexpr float kButtonsWidth = 160;
constexpr float kStripWidth = 420;
// (160 - 420) / 2 = -130: the picture moves from the middle towards the buttons, as the strip on
// the other side is wider.
constexpr float kPictureShift = (kButtonsWidth - kStripWidth) / 2;
// The same inset is used at both sides: (160 + 420) / 2 = 290 and two margins. The shift of -130
// then leaves 160 beside the buttons and 420 beside the strip, each with two margins.
constexpr float kBesidePicture = (kButtonsWidth + kStripWidth) / 2 + 2 * kMargin;
constexpr float kBelowPicture = 270;

void FurnishHighlight(SceneObject& highlight) {
    ui::Builder(highlight).Background(kYellow.WithAlpha(0.3f), 14).Outline(kYellow, 6);
}

void BuildPicture(ui::Builder window, CameraPreview& camera) {
    ui::Builder frame = window.Group("WindowFrame").Fill({kBesidePicture, kMargin, kBesidePicture, kBelowPicture});
    // The height is half the difference between the insets below and above, which keeps the space
    // under the picture free once it is placed from the centre.
    frame.Add<ButtonPositionSetter>(ui::kCentre, Vector2(kPictureShift, (kBelowPicture - kMargin) / 2));
    ui::Builder picture = BuildCameraPicture(frame);
    camera.image = picture;
    camera.markerContainer = picture.Group("Markers");
    camera.markerTemplate = {"Marker", FurnishHighlight};
    picture.Group("Border").Fill(-10).Background(kClear, 22).Outline(kInk, 14);

    camera.wrongBlocksPopup = frame.Panel("WrongBlocksPopup", [](ui::Builder& popup) {
        popup.Hidden().Width(860).Add<ui::PopIn>();
        popup.Icon("Picture", "icons/warning", 110).Tint(kOrange);
        popup.Add<WrongBlocksWindow>().textField = popup.Label("Message");
    });
}

void BuildButtons(ui::Builder window, CameraPreview& camera) {
    ui::Builder panel = window.Group("MiddlePanel").Width(kButtonsWidth).FillHeight(kMargin);
    panel.Add<ButtonPositionSetter>(ui::kLeft, Vector2(kMargin, 0));
    panel.Image("Hero", "characters/vorrin-south").Height(190).Anchor(ui::kBottom);
    // These four share one place in the panel, which works because ShowWidgets shows just one of
    // them in each state of an open window.
    const auto mainButton = [&](const char* name, const char* glyph, void (CameraPreview::*action)()) {
        return panel.RoundButton(name, glyph, kButtonsWidth).Tint(kOrange).OnClick(camera, action);
    };
    camera.takePhotoButton = mainButton("TakePhotoButton", "icons/camera", &CameraPreview::TakePhotoButton);
    // Stopping a video is the same capture as taking a photo: it keeps the rows merged so far.
    camera.stopVideoButton = mainButton("StopVideoButton", "icons/stop", &CameraPreview::TakePhotoButton);
    camera.executeButton = mainButton("ExecuteButton", "icons/play", &CameraPreview::ExecuteButton);
    camera.acceptFunctionButton =
        mainButton("AcceptFunctionButton", "icons/check", &CameraPreview::AcceptFunctionButton);

    // Its centre is 190 from that of the main button. Half of 160 and half of 116 take up 138 of
    // that, so 52 stay free between them.
    camera.retakeButton = panel.RoundButton("RetakeButton", "icons/replay", 116)
                              .Tint(kBlue)
                              .At(0, -190)
                              .OnClick(camera, &CameraPreview::RetakeButton);
    camera.cancelButton =
        panel.RoundButton("CancelButton", "icons/close").Anchor(ui::kTop).OnClick(camera, &CameraPreview::CancelButton);
}

/// Returns the arrow that marks the mode as the current one.
ui::Builder BuildModeButton(ui::Builder row, CameraPreview& camera, CameraPreview::ScanningMode mode) {
    const bool isPhoto = mode == CameraPreview::ScanningMode::Photo;
    ui::Builder button = isPhoto ? row.Button("PhotoModeButton", ScriptTerms::Camera::Photo, "icons/camera")
                                 : row.Button("VideoModeButton", ScriptTerms::Camera::Video, "icons/video");
    // The mode is captured by value, since the parameter is gone when the button is pressed; the
    // camera component lives on in the window.
    button.Tint(kCream).MinWidth(260).OnClick(camera, [&camera, mode] { camera.SwitchMode(int(mode)); });
    ui::Builder mark = button.Group("Arrow").Fill({-10, -10, -10, -10 - kLipDepth}).Floating();
    // The mark covers the button, so it must let the pointer through or the button could not be
    // pressed.
    mark.Background(kClear, 54).Outline(kInk, 6).Get<ui::Panel>().blocksPointer = false;
    mark.Icon("Point", "icons/chevron-down", 56).Anchor(ui::kTop, {0, -54});
    return mark;
}

void BuildModes(ui::Builder window, CameraPreview& camera) {
    camera.ScanModePanel = window.Row("ScanModePanel", [&](ui::Builder& row) {
        PlaceBelowCameraPicture(row.Spacing(44).Padding({0, 0, 0, 60}));
        camera.photoArrow = BuildModeButton(row, camera, CameraPreview::ScanningMode::Photo);
        camera.cameraArrow = BuildModeButton(row, camera, CameraPreview::ScanningMode::Video);
    });
}

void BuildStrip(ui::Builder window, CameraPreview& camera, FunctionController& functions) {
    ui::Builder side = window.Group("ProgramPanel").Width(kStripWidth).FillHeight(kMargin);
    side.Add<ButtonPositionSetter>(ui::kRight, Vector2(-kMargin, 0));
    ui::Builder strip = BuildProgramStrip(side, "ScannedProgram").Background(kCream);
    strip["Viewport/Content"].Padding({20, 24, 26, 24});
    // One strip has two users: the camera component draws the rows in it, and the function
    // component changes its inset to make room for the buttons.
    camera.visualizer = strip;
    functions.scannedVisPanel = strip;

    functions.functionButtons = side.Column("FunctionButtons", [&](ui::Builder& column) {
        column.Anchor(ui::kTopLeft).Spacing(24);
        // RefreshPanel pairs buttons[i] with letters[i], so one button must be added for each
        // letter, in this order.
        for (const char letter : FunctionController::letters) {
            const std::string name{letter};
            const std::string glyph = Localization::Raw("Blocks/Icon/Function" + name);
            functions.buttons.push_back(
                column.RoundButton("Function" + name, glyph, 84).Tint(kPurple).OnClick(functions, [&functions, name] {
                    functions.FunctionButtonOnClick(name);
                }));
        }
    });
}

void BuildFunctionPreview(ui::Builder canvas, FunctionController& functions, ui::Builder mainPanel) {
    // Placed on the canvas and not in the camera window, because FunctionButtonOnClick hides that
    // window before it shows this preview.
    ui::Builder preview = canvas.Popup("FunctionPreview").MinWidth(620);
    preview.Add<HidesMainPanel>(mainPanel);
    preview.Title(ScriptTerms::Blocks::Function);
    functions.functionPreview = preview;
    functions.visualizer = BuildProgramStrip(preview, "Function").Size(560, 520).Background(kSand);

    auto& question = AddConfirmationDialog(canvas, "RemoveFunctionPopup",
                                           ScriptTerms::Level::RemoveFunctionConfirmation, {}, "icons/trash");
    question.onAccept.Add(functions, [&functions] {
        functions.RemoveFunctionButton();
        functions.functionPreview->SetActive(false);
    });
    // Opens the question only; the removal waits for its acceptance above.
    preview.Button("RemoveButton", ScriptTerms::Camera::RemoveFunction, "icons/trash")
        .Tint(kRed)
        .Opens(question.object);
    AddCloseButton(preview);
}

}  // namespace

CameraPreview& BuildCameraWindow(ui::Builder canvas, ui::Builder mainPanel) {
    ui::Builder window = canvas.Group("CameraPreview").Hidden().Background(kSky, 0);
    window.Backdrop("ui/camera-backdrop");
    // All that lies over the board's interface, such as the lose window, lies over the camera's too.
    window.Object().SetSiblingIndex(mainPanel.Object().SiblingIndex());
    window.Add<HidesMainPanel>(mainPanel);
    auto& camera = window.Add<CameraPreview>();
    auto& functions = window.Add<FunctionController>();
    camera.functionController = functions;
    functions.cameraPreview = camera;

    BuildPicture(window, camera);
    BuildStrip(window, camera, functions);
    BuildModes(window, camera);
    BuildButtons(window, camera);
    BuildFunctionPreview(canvas, functions, mainPanel);
    return camera;
}

ui::Builder BuildPhotoButton(ui::Builder parent, CameraPreview& camera) {
    return parent.RoundButton("ButtonPhoto", "icons/camera", kMainButton)
        .Tint(kOrange)
        .OnClick(camera, &CameraPreview::StartPreview);
}

void PlaceBelowCameraPicture(ui::Builder widget) {
    // The picture's own sideways shift, so the widget is centred below it.
    widget.Add<ButtonPositionSetter>(ui::kBottom, Vector2(kPictureShift, kMargin));
}
