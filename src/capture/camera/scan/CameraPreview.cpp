/*
 * Runs the scan as a small state machine: StartPreview opens the camera and the reader, OnFrame
 * feeds new frames to the reader while the state is Scanning, and a capture or a sight of wrong
 * tiles leaves that state. While the window is open the state changes through Enter, because that
 * also starts or stops the camera and sets the widgets. A captured program travels through the
 * translator's Program, which Parse compiles and the commander then runs. The reader lives from
 * StartPreview until the window is hidden, and the capture, accept and retake buttons need it.
 */
#include "capture/camera/scan/CameraPreview.h"

#include "base/Log.h"
#include "capture/camera/CameraPreferences.h"
#include "capture/camera/scan/FunctionController.h"
#include "capture/camera/scan/TileReader.h"
#include "capture/camera/tutorial/MakePhotoTutorial.h"
#include "capture/markers/LibraryLoader.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "language/catalogue/BlocksManager.h"
#include "level/blocks/BlocksVisualizer.h"
#include "level/orders/Commander.h"
#include "level/program/CommandList.h"
#include "level/program/Translator.h"
#include "level/screen/GameResultPanelController.h"
#include "level/screen/PlayScreen.h"
#include "terms/Popup.h"

using namespace Orvani::Markers;
namespace Lose = ScriptTerms::Popup_Lose;

namespace {

constexpr Vector2Int kRequestedFrameSize{800, 600};
constexpr float kLiveStripAlpha = 0.4f;

const BlocksManager& Catalogue() {
    return *Translator::instance()->blocksManager;
}

bool IsFunctionDefinition(const MarkerProgram& rows) {
    // NameOfFunction reads the second block of the first row unchecked, so the size test here has
    // to come before it.
    return !rows.empty() && rows[0].size() >= 2 && Catalogue().isBlockTypeOf(rows[0][0], "DEFINE_FUNCTION");
}

/// Empty when no function's name follows the first block.
std::string NameOfFunction(const MarkerProgram& definition) {
    for (const char letter : FunctionController::letters) {
        if (Catalogue().isBlockTypeOf(definition[0][1], std::string("FUNCTION_") + letter)) return {letter};
    }
    return "";
}

void ScrollToEnd(SceneObject& strip) {
    // The layout must take in the rows just added before the end of the strip can be reached.
    ui::LayOutEverything();
    strip.Get<ui::ScrollView>().SetProgress({0, 1});
}

/// The rows that were read stay in sight beside the message, in the level's program panel.
void ShowFaultyRows(const MarkerProgram& rows, std::optional<int> faultyRow) {
    if (const Ref<ProgramPanel> panel = ProgramPanel::Find()) panel->ShowFault(rows, faultyRow);
}

void ShowError(const std::string& message) {
    GameResultPanelController::Find()->ShowLoseWindow(message, false, false);
}

}  // namespace

// Defined here, where TileReader is a complete type, as the unique_ptr to it needs for its
// deletion.
CameraPreview::CameraPreview() = default;
CameraPreview::~CameraPreview() = default;

void CameraPreview::StartPreview() {
    object.SetActive(true);
    if (!InitializeCameraDevice()) return GiveUp(Lose::CannotOpenCamera);
    if (!InitializeDetector()) return GiveUp(Lose::CannotReadTiles);
    Device<OrientationDevice>().AllowPortrait(true);
    currentScanningMode = ScanningMode::Video;
    ScanAfresh();
}

bool CameraPreview::InitializeCameraDevice() {
    const std::optional<CameraInfo> camera = CameraPreferences::PreferredCamera();
    if (!camera) {
        Log::Warning("StartPreview cameraDevice is null :(");
        return false;
    }
    image->Open(*camera, kRequestedFrameSize);
    if (!image->IsPlaying()) Log::Error("Cannot play webcam!");
    return image->IsPlaying();
}

bool CameraPreview::InitializeDetector() {
    try {
        // If this throws, reader stays null, since OnDisable dropped the one of the last scan, and
        // the return value reports the failure.
        reader = std::make_unique<TileReader>(Catalogue(), CameraPreferences::CalibratedLineOrder());
    } catch (const NotSupportedError& error) {
        Log::Error(std::string("Detect Error: ") + error.what());
    }
    return reader != nullptr;
}

void CameraPreview::GiveUp(Term message) {
    CancelButton();
    ShowError(Localization::Translate(message));
}

void CameraPreview::OnDisable() {
    state = State::Closed;
    reader.reset();
    Device<OrientationDevice>().AllowPortrait(false);
}

void CameraPreview::OnFrame() {
    if (!IsScanning()) return;
    if (!image->IsPlaying()) return GiveUp(Lose::CannotOpenCamera);
    if (const auto frame = image->NewFrame()) Process(*frame);
}

void CameraPreview::Process(const Pixels& frame) {
    if (currentScanningMode == ScanningMode::Video) {
        const size_t rowsBefore = reader->Rows().size();
        reader->AddVideoFrame(frame);
        visualizer->visualizeProgram(reader->Rows(), false);
        if (reader->Rows().size() > rowsBefore) ScrollToEnd(visualizer->object);
    } else {
        reader->AddPhoto(frame);
        drawDetectedMarkers(Vector2(frame.width, frame.height));
    }
    // Checked after either kind of frame; entering WrongTiles stops the camera, so the scan halts
    // until a retake.
    if (reader->SeesWrongTiles()) Enter(State::WrongTiles);
}

void CameraPreview::drawDetectedMarkers(Vector2 frameSize) {
    // Highlights are reused: new ones are made only when a photo has more markers than there are
    // highlights, and spare ones are hidden below.
    const std::vector<Quad> quads = reader->Outlines();
    while (markerContainer->ChildCount() < std::ssize(quads)) markerTemplate.Instantiate(*markerContainer);

    const float previewScale = image->transform.Size().x / frameSize.x;
    for (size_t i = 0; SceneObject * highlight : markerContainer->Children()) {
        highlight->SetActive(i < quads.size());
        if (i == quads.size()) continue;
        const Quad& quad = quads[i++];
        Transform& place = highlight->transform;
        // Anchors are shares of the picture: a centre at (400, 150) in an 800 by 600 frame gives
        // (0.5, 0.25). The side is the marker's diagonal scaled to the preview, so 40 pixels in an
        // 800 wide frame become 50 on an image 1000 wide.
        place.anchorMin = place.anchorMax = (quad[0] + quad[1] + quad[2] + quad[3]) / 4.0f / frameSize;
        place.sizeDelta = Vector2(glm::distance(quad[0], quad[2]) * previewScale);
    }
}

void CameraPreview::SwitchMode(int mode) {
    const bool isMode = mode == int(ScanningMode::Photo) || mode == int(ScanningMode::Video);
    // Choosing the current mode again does nothing, so the rows gathered so far are kept.
    if (!isMode || mode == int(currentScanningMode)) return;
    currentScanningMode = ScanningMode(mode);
    ScanAfresh();
}

void CameraPreview::TakePhotoButton() {
    const MarkerProgram& rows = reader->Rows();
    Translator::instance()->Program = rows;
    visualizer->visualizeProgram(rows, false);
    Enter(IsFunctionDefinition(rows) ? State::CapturedFunction : State::CapturedProgram);
}

void CameraPreview::AcceptFunctionButton() {
    visualizer->clearCurrentVisualization();
    Translator& translator = *Translator::instance();
    const MarkerProgram rows = reader->Rows();
    const std::string name = NameOfFunction(rows);
    // AddFunction stores whatever the translator's Program holds, so the scanned rows must be
    // there before the test program replaces them.
    translator.Program = rows;
    if (!name.empty()) functionController->AddFunction(name);

    // The function is checked by compiling it with a program that does nothing.
    translator.Program = {{Catalogue().getIDListByName("BEGIN").at(0)}, {Catalogue().getIDListByName("END").at(0)}};
    const bool compiles = translator.Parse();
    // Only the rows of the function that was read are shown.
    const std::optional<int> faultyRow = name.empty() ? std::nullopt : translator.FaultyRow(name);
    if (!compiles) translator.removeFunction(name);
    functionController->RefreshPanel();
    if (compiles) return ScanAfresh();
    // The window stays open over the level, so its own strip shows what was read.
    visualizer->visualizeProgram(rows, true);
    visualizer->MarkRow(faultyRow);
    ShowError(translator.getMessageError());
}

void CameraPreview::ExecuteButton() {
    // Hiding the window drops the reader, so from here on the program is the one that
    // TakePhotoButton left in the translator.
    CancelButton();
    Translator& translator = *Translator::instance();
    if (translator.Program->empty()) return GiveUp(Lose::CannotFindMarkers);
    if (!translator.Parse()) {
        ShowFaultyRows(*translator.Program, translator.FaultyRow());
        return ShowError(translator.getMessageError());
    }

    if (const Ref<SceneObject> record = Scenes::FindWithTag("CommandList")) {
        record->Get<CommandList>().setMarkersAndCount(translator.Program);
    } else {
        Log::Warning("Cannot find CommandList object");
    }
    Commander::Find()->StartExecutingProgram();
}

void CameraPreview::RetakeButton() {
    // Without this the old counts would remain: a frame replaces one of ten entries, so a sum of
    // 20 at two each would still be 18, and the warning would return at once.
    reader->ClearForbidenHistory();
    ScanAfresh();
}

void CameraPreview::ScanAfresh() {
    reader->Reset();
    visualizer->clearCurrentVisualization();
    // drawDetectedMarkers runs for photos alone, so highlights left from a photo would otherwise
    // stay over the video.
    for (SceneObject* highlight : markerContainer->Children()) highlight->SetActive(false);
    Enter(State::Scanning);
}

void CameraPreview::Enter(State next) {
    state = next;
    IsScanning() ? image->Play() : image->Stop();
    ShowWidgets();
}

void CameraPreview::ShowWidgets() {
    const bool isVideo = currentScanningMode == ScanningMode::Video;
    takePhotoButton->SetActive(IsScanning() && !isVideo);
    stopVideoButton->SetActive(IsScanning() && isVideo);
    // Hidden only while scanning for a photo; a running video can be started over.
    retakeButton->SetActive(!IsScanning() || isVideo);
    executeButton->SetActive(state == State::CapturedProgram || state == State::WrongTiles);
    executeButton->Get<ui::Button>().interactable = state != State::WrongTiles;
    acceptFunctionButton->SetActive(state == State::CapturedFunction);
    wrongBlocksPopup->SetActive(state == State::WrongTiles);

    ScanModePanel->SetActive(IsScanning() && !Scenes::Find<MakePhotoTutorialSceneController>());
    cameraArrow->SetActive(isVideo);
    photoArrow->SetActive(!isVideo);
    visualizer->object.Get<ui::Panel>().color.a = isVideo ? kLiveStripAlpha : 0;
}
