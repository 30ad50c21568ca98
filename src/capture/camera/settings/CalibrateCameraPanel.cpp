/*
 * Settles in which line order camera frames are read, and keeps the answer under
 * CalibrationResultKey. Each showing resets the panel, then builds the detector and opens the
 * camera if there is one. OnFrame hands new frames to Read, which lights the two lamps and, during
 * a run, tests both orders. A run ends by storing the order that fits, or by timing out, which
 * uncovers the tabs to the manual mode. The visible notices and controls follow from
 * isCalibrating, mode and the stored key.
 */
#include "capture/camera/settings/CalibrateCameraPanel.h"

#include "base/Log.h"
#include "capture/camera/CameraPreferences.h"
#include "capture/camera/settings/CameraSettings.h"
#include "capture/markers/LibraryLoader.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "language/catalogue/BlocksManager.h"
#include "level/blocks/BlockPanels.h"
#include "level/program/Translator.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Camera.h"
#include "terms/MainMenu.h"
#include "terms/Popup.h"

using namespace Orvani::Markers;
using namespace ui::theme;
using CameraPreferences::CalibrationResultKey;
namespace Terms = ScriptTerms::MainMenu;

namespace {

constexpr Vector2Int kResolution{640, 480};
constexpr float kCalibrationTimeLimit = 10;
constexpr Color kHighlightTabColor{0.965f, 0.882f, 0.48f, 1};

// False when either list is empty, so a kind for which the catalogue has no ids counts as unseen.
bool HasAny(const std::vector<int>& ids, const std::vector<int>& wanted) {
    return std::ranges::find_first_of(ids, wanted) != ids.end();
}

void Store(LineOrder order) {
    Preferences::SetInt(CalibrationResultKey, int(order));
    Preferences::Save();
}

/// A block with a lamp beside it. Returns the lamp's light.
ui::Builder BuildIndicator(ui::Builder parent, BlockKind kind, std::string name) {
    ui::Builder row = parent.Row("Indicator");
    ui::Builder lamp = row.Group("Lamp").Size(60).Background(kLip, ui::Panel::kRound);
    BuildScaledBlock(row, kind, 0.8f);
    // The light alone is returned: switching it off leaves the lamp's socket and the block in
    // place.
    return lamp.Group(std::move(name), [](ui::Builder& light) {
        light.Background(kGreen, ui::Panel::kRound).Image("Icon", "icons/check").Size(40);
    });
}

// The three notices share one spot at the bottom of the picture, so the status methods must show
// at most one of them.
ui::Builder BuildNotice(ui::Builder parent, std::string name, Caption text, Sprite glyph, Color color) {
    return parent.Pill(std::move(name), [&](ui::Builder& notice) {
        notice.Anchor(ui::kBottom, {0, 24}).MaxWidth(600).FollowsText().Icon("Icon", glyph).Tint(color);
        notice.Label("Text", text).FontSize(kSmallText).Bold();
    });
}

void BuildModes(ui::Builder side, CalibrateCameraPanel& panel) {
    using Panel = CalibrateCameraPanel;
    panel.autoModeGUI = side.Column("AutoMode", [&](ui::Builder& mode) {
        mode.Align(ui::Align::Stretch).Label("Instructions", Terms::CalibrateCameraInstructions).FontSize(kSmallText);
        ui::Builder row = mode.Row("Buttons");
        row.Button("ResetButton", Terms::CalibrateCameraReset, "icons/undo")
            .Tint(kSlate)
            .OnClick(panel, &Panel::ResetButtonAction);
        row.Button("CalibrateButton", ScriptTerms::Camera::Calibrate, "icons/target")
            .Tint(kOrange)
            .OnClick(panel, &Panel::CalibrateButtonAction);
    });
    panel.manualModeGUI = side.Column("ManualMode", [&](ui::Builder& mode) {
        mode.Align(ui::Align::Stretch);
        mode.Label("Instructions", Terms::CalibrateCameraManualModeInstructions).FontSize(kSmallText);
        ui::Builder row = mode.Row("Buttons");
        panel.topBottomButton =
            row.Button("TopBottomButton", Terms::CalibrateCameraMode1).OnClick(panel, &Panel::SetTopBottomManualMode);
        panel.bottomTopButton =
            row.Button("BottomTopButton", Terms::CalibrateCameraMode2).OnClick(panel, &Panel::SetBottomTopManualMode);
    });
}

}  // namespace

// The popup may have been closed in the middle of a run or in manual mode, so each showing starts
// over in auto mode with the tabs hidden. A result stored earlier still brings up doneInfo through
// updateStatus.
void CalibrateCameraPanel::OnEnable() {
    isCalibrating = false;
    clearStatus();
    updateStatus();
    ShowMode(DetectionModes::AUTO);
    autoTab->Parent()->SetActive(false);
    programBeginIcon->SetActive(false);
    programEndIcon->SetActive(false);

    const std::optional<CameraInfo> camera = CameraPreferences::PreferredCamera();
    if (!camera) return;
    try {
        // The detector must exist before the preview opens, as Read uses native for the first
        // frame that arrives.
        createNativeObjects();
        preview->Open(*camera, kResolution);
    } catch (const NotSupportedError& error) {
        Log::Error(std::string("Detect Error: ") + error.what());
        noDevicesInfo->Child("Text")->Get<ui::Label>().SetText(ScriptTerms::Popup_Lose::CannotReadTiles);
    }
}

void CalibrateCameraPanel::createNativeObjects() {
    const BlocksManager& catalogue = *Translator::instance()->blocksManager;
    beginIds = catalogue.getIDListByName("BEGIN");
    endIds = catalogue.getIDListByName("END");
    std::vector<Range> allowedIds;
    for (const std::vector<int>& ids : {beginIds, endIds}) {
        // Each id becomes a range of one: an id of 7 gives Range(7, 7), and ids between two listed
        // ones stay out.
        for (const int id : ids) allowedIds.emplace_back(id, id);
    }
    native.emplace(allowedIds);
}

void CalibrateCameraPanel::OnFrame() {
    noDevicesInfo->SetActive(!preview->IsPlaying());
    if (isCalibrating) {
        runningInfo->Child("Icon")->transform.rotation -= 180 * Time::Delta();
        // Checked ahead of the frame, so a run also ends when the camera delivers nothing. A run
        // started at 100 still reads at 110, and fails once the clock is past that.
        if (Time::Now() - calibrationStartTime > kCalibrationTimeLimit) return Fail();
    }
    if (const auto frame = preview->NewFrame()) Read(*frame);
}

// Auto mode tries both orders and lights a lamp if either finds its tile. Manual mode tries the
// chosen order alone, so the lamps show the player whether that choice works.
void CalibrateCameraPanel::Read(const Pixels& frame) {
    bool seesBegin = false;
    bool seesEnd = false;
    for (const LineOrder order : {LineOrder::TopBottom, LineOrder::BottomTop}) {
        if (mode == DetectionModes::MANUAL && order != lineOrder) continue;
        native->detector.Detect(frame, order, native->detectedMarkers);
        const std::vector<int> ids = native->detectedMarkers.Ids();
        seesBegin |= HasAny(ids, beginIds);
        seesEnd |= HasAny(ids, endIds);
        if (!isCalibrating) continue;

        native->sorter.Sort(native->detectedMarkers, native->sortedMarkers);
        if (!isExpectedProgramDetected(native->sortedMarkers.Ids())) continue;
        // TopBottom is tried first, so it wins if both orders fit. The flag must fall before
        // updateStatus, which would otherwise keep the running notice up.
        Store(order);
        isCalibrating = false;
        return updateStatus();
    }
    programBeginIcon->SetActive(seesBegin);
    programEndIcon->SetActive(seesEnd);
}

// Wants exactly two rows of one marker each: {{begin}, {end}} passes, while {{end}, {begin}} or a
// row with a second marker is refused. The sizes are tested first because the later conditions
// index into the rows.
bool CalibrateCameraPanel::isExpectedProgramDetected(const std::vector<std::vector<int>>& rows) const {
    return rows.size() == 2 && rows[0].size() == 1 && rows[1].size() == 1 && HasAny(rows[0], beginIds) &&
           HasAny(rows[1], endIds);
}

// An earlier stored result stays untouched. The tabs remain on offer until the popup is next
// opened.
void CalibrateCameraPanel::Fail() {
    isCalibrating = false;
    autoTab->Parent()->SetActive(true);
    clearStatus();
    failureInfo->SetActive(true);
}

void CalibrateCameraPanel::CalibrateButtonAction() {
    if (!preview->IsPlaying()) return;
    calibrationStartTime = Time::Now();
    isCalibrating = true;
    failureInfo->SetActive(false);
    updateStatus();
}

void CalibrateCameraPanel::ResetButtonAction() {
    Preferences::Delete(CalibrationResultKey);
    Preferences::Save();
    // Ends a run as well, which could otherwise store a new result right after the old one was
    // deleted.
    isCalibrating = false;
    updateStatus();
}

void CalibrateCameraPanel::SetAutoMode() {
    ShowMode(DetectionModes::AUTO);
}

void CalibrateCameraPanel::SetManualMode() {
    if (mode == DetectionModes::MANUAL) return;
    // A run left going could overwrite the player's choice, or time out and show the failure
    // notice.
    isCalibrating = false;
    ShowMode(DetectionModes::MANUAL);
    // Takes up the order now in force and stores it at once, so opening this tab already counts as
    // a choice.
    ChooseByHand(CameraPreferences::CalibratedLineOrder());
    clearStatus();
}

void CalibrateCameraPanel::ShowMode(DetectionModes newMode) {
    mode = newMode;
    const bool isAuto = mode == DetectionModes::AUTO;
    autoModeGUI->SetActive(isAuto);
    manualModeGUI->SetActive(!isAuto);
    ShowChosen(*autoTab, isAuto, kHighlightTabColor);
    ShowChosen(*manualTab, !isAuto, kHighlightTabColor);
}

void CalibrateCameraPanel::ChooseByHand(LineOrder order) {
    lineOrder = order;
    ShowChosen(*topBottomButton, order == LineOrder::TopBottom);
    ShowChosen(*bottomTopButton, order == LineOrder::BottomTop);
    Store(order);
}

void CalibrateCameraPanel::updateStatus() {
    // During a new run an older result may still be stored, and its notice would lie on top of the
    // running one.
    doneInfo->SetActive(Preferences::Has(CalibrationResultKey) && !isCalibrating);
    runningInfo->SetActive(isCalibrating);
}

void CalibrateCameraPanel::clearStatus() {
    for (const Ref<SceneObject>& notice : {doneInfo, runningInfo, failureInfo}) notice->SetActive(false);
}

ui::Builder AddCalibrateCameraPanel(ui::Builder canvas) {
    using Panel = CalibrateCameraPanel;
    return canvas.Popup("CalibrateCameraPanel", [](ui::Builder& popup) {
        // The panel is created before its parts, since they are tied to it as they are built.
        auto& panel = popup.MaxWidth(Sizing::kUnlimited).Add<Panel>();
        popup.Title(Terms::CalibrateCamera);
        popup.Row("Tabs", [&](ui::Builder& tabs) {
            panel.autoTab = tabs.Button("AutoTab", Terms::CalibrateCameraAutoMode).OnClick(panel, &Panel::SetAutoMode);
            panel.manualTab =
                tabs.Button("ManualTab", Terms::CalibrateCameraManualMode).OnClick(panel, &Panel::SetManualMode);
        });

        ui::Builder middle = popup.Row("Middle").Spacing(32);
        ui::Builder monitor = BuildMonitor(middle);
        panel.preview = monitor["Preview"];
        panel.noDevicesInfo = monitor["NoDevicesText"];
        panel.runningInfo = BuildNotice(monitor, "RunningInfo", Terms::CalibrateCameraRunning, "icons/sync", kBlue);
        panel.doneInfo = BuildNotice(monitor, "DoneInfo", Terms::CalibrateCameraDone, "icons/check", kGreen);
        panel.failureInfo = BuildNotice(monitor, "FailureInfo", Terms::CalibrateCameraFailed, "icons/warning", kRed);

        ui::Builder side = middle.Column("Side").Width(620).Spacing(28).Align(ui::Align::Stretch);
        ui::Builder tiles = side.Stack("Tiles").Padding(24).Background(kSand).Column("Rows");
        tiles.Spacing(0).Align(ui::Align::Start);
        panel.programBeginIcon = BuildIndicator(tiles, BlockKind::BEGIN, "ProgramBeginIcon");
        panel.programEndIcon = BuildIndicator(tiles, BlockKind::END, "ProgramEndIcon");
        BuildModes(side, panel);
        AddCloseButton(popup, "BackButton");
    });
}
