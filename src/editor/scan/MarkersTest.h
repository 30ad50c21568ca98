#pragma once

#include "capture/markers/BasicMapScanner.h"
#include "engine/ui/Builder.h"
#include "quest/model/Quest.h"

class CameraPicture;
class QuestThumbnail;

/// The board scan: once a second it reads the paper board that the camera sees, and shows the quest that its tokens
/// make. It holds the camera and the scanner only while it is shown.
class MarkersTest : public Component {
public:
    void PlayQuest();
    void EditQuest();
    /// From 0 to 1: how closely a token must match its picture.
    void ChangeCameraThreshold(float value);
    /// Does nothing while the camera plays.
    void StartCamera();
    /// Forgets the board that has been gathered.
    void Reset();

    const QuestModel::QuestPtr& GetQuest() const { return Quest; }

    Ref<CameraPicture> cameraRawImage;
    Ref<QuestThumbnail> levelRawImage;
    /// Shown while there is nothing to scan with.
    Ref<SceneObject> noCameraNotice;
    Ref<ui::Label> noCameraText;
    Ref<ui::Slider> ThresholdSlider;
    Ref<ui::Label> ThresholdText;
    Ref<ui::Button> PlayButton, EditButton;

private:
    struct Reader {
        Orvani::Markers::BasicMapScanner scanner{64, 0.7f};
        Orvani::Markers::MarkersList markers;
        Orvani::Markers::BasicTokensList tokens, map;
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    /// Stops the building and lets the scanner go. The camera is let go by its picture, which is hidden as well.
    void ReleaseCamera();

    void CreateReader();
    void RestartBuilding();
    void BuildQuest(const Orvani::Markers::Pixels& frame);
    void ShowQuestOf(std::vector<Orvani::Markers::BasicToken> board);

    std::optional<Reader> reader;
    std::vector<Orvani::Markers::BasicToken> BASICTokens;
    QuestModel::QuestPtr Quest;
    bool isBuildDue = false;
};

/// Adds the hidden screen "BoardScanScreen".
ui::Builder AddBoardScanScreen(ui::Builder canvas);
