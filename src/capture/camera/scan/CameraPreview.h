#pragma once

#include "capture/camera/CameraPicture.h"

class BlocksVisualizer;
class FunctionController;
class TileReader;

/// The camera window: it reads the tiles on the table, and runs them as the program or keeps them as a function.
/// Hiding the window ends the scan.
class CameraPreview : public Component {
public:
    /// A photo is the best of the last few pictures. A video gathers a program while the camera moves along it.
    enum class ScanningMode { Photo, Video };

    CameraPreview();
    ~CameraPreview() override;

    /// Shows the window, and begins to scan in video mode.
    void StartPreview();
    /// Takes a `ScanningMode`, and ignores any other number.
    void SwitchMode(int mode);
    /// Captures, in either mode.
    void TakePhotoButton();
    void AcceptFunctionButton();
    void ExecuteButton();
    void RetakeButton();
    void CancelButton() { object.SetActive(false); }

    ScanningMode CurrentScanningMode() const { return currentScanningMode; }
    bool IsScanning() const { return state == State::Scanning; }

    Ref<CameraPicture> image;
    Ref<BlocksVisualizer> visualizer;
    Ref<SceneObject> ScanModePanel, cameraArrow, photoArrow;
    Ref<SceneObject> takePhotoButton, stopVideoButton, executeButton, acceptFunctionButton, retakeButton, cancelButton;
    Ref<SceneObject> wrongBlocksPopup;
    /// Lies on the image, and turns and mirrors with it.
    Ref<SceneObject> markerContainer;
    Template markerTemplate;
    Ref<FunctionController> functionController;

private:
    enum class State { Closed, Scanning, CapturedProgram, CapturedFunction, WrongTiles };

    void OnFrame() override;
    void OnDisable() override;

    bool InitializeCameraDevice();
    bool InitializeDetector();
    void Process(const Orvani::Markers::Pixels& frame);
    void drawDetectedMarkers(Vector2 frameSize);
    void Enter(State next);
    void ScanAfresh();
    void ShowWidgets();
    void GiveUp(Term message);

    std::unique_ptr<TileReader> reader;
    State state = State::Closed;
    ScanningMode currentScanningMode = ScanningMode::Video;
};
