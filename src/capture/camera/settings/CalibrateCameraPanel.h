#pragma once

#include "capture/camera/CameraPicture.h"
#include "capture/markers/Detector.h"
#include "capture/markers/Sorters.h"

/// Finds out in which order the camera's lines must be read: the one in which a start tile lies above an end tile.
/// When that fails, it lets the player choose.
class CalibrateCameraPanel : public Component {
public:
    using LineOrder = Orvani::Markers::LineOrder;
    enum class DetectionModes { AUTO, MANUAL };

    void CalibrateButtonAction();
    void ResetButtonAction();
    void SetAutoMode();
    void SetManualMode();
    void SetTopBottomManualMode() { ChooseByHand(LineOrder::TopBottom); }
    void SetBottomTopManualMode() { ChooseByHand(LineOrder::BottomTop); }

    Ref<CameraPicture> preview;
    Ref<SceneObject> noDevicesInfo, runningInfo, doneInfo, failureInfo;
    /// Shown while such a tile is in view.
    Ref<SceneObject> programBeginIcon, programEndIcon;
    /// The tabs' parent is offered only after a failure.
    Ref<SceneObject> autoTab, manualTab, autoModeGUI, manualModeGUI;
    Ref<SceneObject> topBottomButton, bottomTopButton;

private:
    struct NativeObjects {
        explicit NativeObjects(const std::vector<Orvani::Markers::Range>& allowedIds)
            : detector(Orvani::Markers::MarkerType::Aruco, Orvani::Markers::DetectionMode::Negative, allowedIds) {}

        Orvani::Markers::Detector detector;
        Orvani::Markers::MarkersList detectedMarkers;
        Orvani::Markers::VectorSorter sorter;
        Orvani::Markers::MarkersListsList sortedMarkers;
    };

    void OnEnable() override;
    void OnDisable() override { native.reset(); }
    void OnFrame() override;

    void createNativeObjects();
    void Read(const Orvani::Markers::Pixels& frame);
    bool isExpectedProgramDetected(const std::vector<std::vector<int>>& rows) const;
    void Fail();
    void ChooseByHand(LineOrder order);
    void ShowMode(DetectionModes newMode);
    void updateStatus();
    void clearStatus();

    std::optional<NativeObjects> native;
    std::vector<int> beginIds, endIds;
    DetectionModes mode = DetectionModes::AUTO;
    LineOrder lineOrder = LineOrder::BottomTop;
    bool isCalibrating = false;
    double calibrationStartTime = 0;
};

/// The hidden popup "CalibrateCameraPanel".
ui::Builder AddCalibrateCameraPanel(ui::Builder canvas);
