/*
 * Runs the board scan screen. A timer marks a build as due, the next new camera frame is scanned,
 * and a token list that differs from the last one becomes a new quest. ShowQuestOf changes the
 * token list, the quest, its picture and the buttons together. The scanner is made once a camera
 * has been found and is let go when the screen is disabled. The functions at the end build the
 * widgets and fill the references that the handlers use.
 */
#include "editor/scan/MarkersTest.h"

#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "capture/camera/CameraPicture.h"
#include "capture/camera/CameraPreferences.h"
#include "editor/scan/BasicMapScannerConfigurator.h"
#include "editor/scan/ScannedQuest.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "sharing/library/QuestThumbnail.h"
#include "shell/LoadingSceneManager.h"
#include "terms/Camera.h"
#include "terms/Vexo.h"

using namespace Orvani::Markers;

namespace {

constexpr Vector2Int kCameraSize{1280, 720};
/// In seconds.
constexpr float BuildTimeStart = 1;
constexpr float BuildTimeGap = 1;
// The slider's 0 to 1 is spread over thresholds from 0.6 to 0.9.
constexpr float kLeastThreshold = 0.6f;
constexpr float kThresholdRange = 0.3f;

}  // namespace

// The empty quest comes first, so that there is a quest to show even if no camera is found.
void MarkersTest::OnEnable() {
    ShowQuestOf({});
    StartCamera();
}

void MarkersTest::OnDisable() {
    ReleaseCamera();
}

void MarkersTest::ReleaseCamera() {
    // The timer is stopped before the check, so it ends even if no reader was ever made.
    CancelCalls();
    if (!reader) return;
    Log::Info("Destroying...");
    reader.reset();
    Log::Info("Destroyed");
}

void MarkersTest::StartCamera() {
    if (cameraRawImage->IsPlaying()) return;
    const std::optional<CameraInfo> camera = CameraPreferences::PreferredCamera();
    // The message is set before the check so that it is in place on return; OnFrame decides
    // whether the notice is visible.
    noCameraText->SetText(ScriptTerms::Vexo_General::NoCameraFound);
    if (!camera) return;
    // A reader left from an earlier try is kept, so a retry does not rasterize the token pictures
    // again.
    if (!reader) CreateReader();
    if (!reader) return noCameraText->SetText(ScriptTerms::Camera::CannotReadBoard);
    cameraRawImage->Open(*camera, kCameraSize);
    RestartBuilding();
}

void MarkersTest::CreateReader() {
    Log::Info("Starting...");
    // The reader is constructed inside the guard as well. On failure it may be only partly filled,
    // so it is reset, and StartCamera takes the empty reader as the sign of failure.
    if (!Log::Guarded([this] { BasicMapScannerConfigurator::Configure(reader.emplace().scanner); }))
        return reader.reset();
    // A new scanner starts at its own threshold of 0.7, so the slider's present value has to be
    // applied to it.
    ChangeCameraThreshold(ThresholdSlider->Value());
    Log::Info("Started");
}

void MarkersTest::RestartBuilding() {
    CancelCalls();
    isBuildDue = false;
    CallEvery(BuildTimeStart, BuildTimeGap, [this] { isBuildDue = true; });
}

void MarkersTest::OnFrame() {
    noCameraNotice->SetActive(!cameraRawImage->IsPlaying());
    if (!isBuildDue) return;
    // The flag stays set until a new frame arrives, so a late frame is used at once. Ticks missed
    // meanwhile do not pile up.
    if (const std::optional<Pixels> frame = cameraRawImage->NewFrame()) {
        isBuildDue = false;
        BuildQuest(*frame);
    }
}

void MarkersTest::BuildQuest(const Pixels& frame) {
    reader->scanner.Scan(frame, CameraPreferences::CalibratedLineOrder(), reader->tokens, reader->markers, reader->map);
    // The comparison includes the order of the tokens, so the same tokens listed differently also
    // make a new quest.
    if (std::vector<BasicToken> board = reader->map.BasicTokens(); board != BASICTokens) ShowQuestOf(std::move(board));
}

/// The quest is made anew each time, so that nothing stays behind of a token that was moved, turned or taken away.
void MarkersTest::ShowQuestOf(std::vector<BasicToken> board) {
    // This must run before the assignment below, while the old list is still there to compare
    // with.
    ReportRemovedTokens(BASICTokens, board);
    BASICTokens = std::move(board);
    // The first environment is taken, so the repository must not be empty.
    Quest = QuestFromTokens(BASICTokens, QuestModel::QuestEnvironmentRepository::GetInstance()->GetAll().front().id);
    levelRawImage->SetQuest(Quest);
    const bool hasHero = !Quest->GetQuestMap().FindObjectsOfClass<QuestModel::QuestMapCharacter>().empty();
    // The rules would let a quest without a hero pass.
    PlayButton->interactable = hasHero && Quest->IsPlayable();
    // Editing needs only a hero, so a board that is not yet playable can still be taken to the
    // editor.
    EditButton->interactable = hasHero;
}

void MarkersTest::Reset() {
    ShowQuestOf({});
    if (!reader) return;
    reader->scanner.Reset();
    RestartBuilding();
}

void MarkersTest::ChangeCameraThreshold(float value) {
    // Rounds to hundredths: a slider value of 0.42 gives 0.6 + 0.126 = 0.726, which becomes 0.73.
    const float threshold = std::round((kLeastThreshold + value * kThresholdRange) * 100) / 100;
    if (reader) reader->scanner.SetThreshold(threshold);
    // Read back from the scanner if there is one, so that the label shows the threshold in use.
    ThresholdText->SetText(Text::ToString(reader ? reader->scanner.Threshold() : threshold));
}

void MarkersTest::PlayQuest() {
    LoadingSceneManager::instance()->LoadQuest(Quest);
}

void MarkersTest::EditQuest() {
    LoadingSceneManager::instance()->LoadQuestEditor(Quest);
}

namespace {

using namespace ui::theme;
namespace Terms = ScriptTerms::Vexo_MainMenuScene_ScanBoardScreen;
namespace Actions = ScriptTerms::Vexo_MainMenuScene_QuestLoadScreen;

constexpr Vector2 kPictureSize{720, 480};

void AddPictures(ui::Builder row, MarkersTest& screen) {
    ui::Builder camera = row.Stack("Camera").Size(kPictureSize.x, kPictureSize.y).Background(kInk, 16);
    screen.cameraRawImage = BuildCameraPicture(camera);
    screen.noCameraNotice = camera.Column("NoCamera", [&](ui::Builder& notice) {
        notice.Hidden().Fill().Padding(kPadding).Background(kSand, 16);
        notice.Icon("Picture", "icons/camera", 120).Tint(kSlate);
        screen.noCameraText = notice.Label("Message");
        notice.Button("RetryButton", ScriptTerms::Vexo_MessageBox::RetryButton, "icons/replay")
            .OnClick(screen, &MarkersTest::StartCamera);
    });
    screen.levelRawImage = AddQuestThumbnail(row, kPictureSize);
}

void AddControls(ui::Builder row, MarkersTest& screen) {
    row.Column("Threshold", [&](ui::Builder& threshold) {
        threshold.Spacing(0).Label("Caption", Terms::Threshold).FontSize(kSmallText).Tint(kFaintInk);
        ui::Builder setting = threshold.Row("Setting").Spacing(8);
        screen.ThresholdSlider = setting.Slider("Slider");
        screen.ThresholdText = setting.Label("Value").Width(80).Bold();
    });
    // Connected only after both widgets exist, since the handler writes to ThresholdText.
    screen.ThresholdSlider->onValueChanged.Add(&screen, &MarkersTest::ChangeCameraThreshold);
    // Starts the slider at about 0.33, which ChangeCameraThreshold turns back into 0.7.
    screen.ThresholdSlider->SetValue((0.7f - kLeastThreshold) / kThresholdRange);

    row.Spacer();
    row.Button("ResetButton", Terms::Reset, "icons/replay").Tint(kSlate).OnClick(screen, &MarkersTest::Reset);
    screen.EditButton = row.Button("EditButton", Actions::Edit, "icons/edit").OnClick(screen, &MarkersTest::EditQuest);
    screen.PlayButton = row.Button("PlayButton", Actions::Play, "icons/play")
                            .Tint(kOrange)
                            .MinHeight(104)
                            .FontSize(42)
                            .OnClick(screen, &MarkersTest::PlayQuest);
}

}  // namespace

ui::Builder AddBoardScanScreen(ui::Builder canvas) {
    return canvas.Popup("BoardScanScreen", [](ui::Builder& popup) {
        // The component is added before its widgets because their handlers refer to it.
        // AddPictures and AddControls must fill its references before it is enabled.
        auto& screen = popup.MaxWidth(1536).Padding({28, 36}).Add<MarkersTest>();
        popup.Row("Header", [&](ui::Builder& header) {
            header.FillWidth().Spacing(28).Align(ui::Align::Start);
            header.RoundButton("BackButton", "icons/back").Closes(popup);
            header.Title(ScriptTerms::Vexo_MainMenuScene_MainMenuScreen::ScanBasic);
        });
        AddPictures(popup.Row("Pictures").Spacing(32).FollowsText(), screen);
        popup.Label("Hint", Terms::Hint);
        AddControls(popup.Row("Controls").FillWidth().FollowsText(), screen);
    });
}
