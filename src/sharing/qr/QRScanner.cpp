/*
 * Runs the camera, feeds its frames to the decode worker and raises the texts that come back. Each
 * late frame first collects a finished result, then shows the new picture and offers it for the
 * next search. A text that was passed over is held back until enough searches in a row have missed
 * it. The functions at the end build the three layers, of which ShowOnly leaves at most one
 * visible.
 */
#include "sharing/qr/QRScanner.h"

#include "capture/camera/CameraPreferences.h"
#include "capture/camera/ImageRotation.h"

namespace {

/// A decode now and then misses a code that is there.
constexpr int kSearchesUntilOutOfSight = 5;

}  // namespace

void QRScanner::StartScanning() {
    StopScanning();
    FindAndInitPreferedWebcam();
    if (webcam) webcam->Play();
    ShowOnly(webcam ? cameraPreviewLayer : noCameraFoundLayer);
}

void QRScanner::StopScanning() {
    StopCamera();
    ShowOnly(nullptr);
}

void QRScanner::OnInvalidQRCode() {
    StopCamera();
    ShowOnly(invalidQRCodeLayer);
}

void QRScanner::PassOver(std::string text) {
    passedOver = std::move(text);
    searchesWithoutIt = 0;
}

void QRScanner::OnDisable() {
    StopCamera();
    passedOver.clear();
}

void QRScanner::OnLateFrame() {
    if (!webcam) return;
    // A camera that no longer plays is treated like one that was not found.
    if (webcam->IsPlaying()) return ProcessQRCodeScanning();
    StopCamera();
    ShowOnly(noCameraFoundLayer);
}

void QRScanner::FindAndInitPreferedWebcam() {
    const std::optional<CameraInfo> camera = CameraPreferences::PreferredCamera();
    if (!camera) return;
    webcam = std::make_shared<CameraFeed>(camera->name, cameraResolution);
    auto& rotation = cameraPreview->object.Get<ImageRotation>();
    rotation.SetCameraFrontFacing(camera->isFrontFacing);
    rotation.SetWebCamTextureReference(webcam);
}

void QRScanner::ProcessQRCodeScanning() {
    // Taken before the next Offer, which refuses frames while a wanted text is waiting.
    if (const std::optional<std::string> text = barReader.TakeText()) {
        hasSeenIt = *text == passedOver;
        if (!hasSeenIt) {
            // Seeing another code ends the passing over. Cleared before the event, so that a
            // listener can call PassOver for the new text and have it last.
            passedOver.clear();
            onQRCodeDecoded.Raise(*text);
        }
    }
    // A listener may just have stopped the scanner, which leaves no camera here.
    if (!webcam || !webcam->HasNewFrame()) return;
    cameraPreview->sprite = webcam->Frame();
    // Read before Offer: if a search was already under way and Offer accepts a frame, that search
    // has ended and its outcome can be counted. The first search after a stop has none before it
    // to count.
    const bool hasEnded = isSearching;
    if (!barReader.Offer(*webcam->Frame())) return;
    isSearching = true;
    // A sighting sets the count back to 0. Four misses and then a sighting keep the text held
    // back; five misses in a row release it.
    if (hasEnded) searchesWithoutIt = std::exchange(hasSeenIt, false) ? 0 : searchesWithoutIt + 1;
    if (searchesWithoutIt >= kSearchesUntilOutOfSight) passedOver.clear();
}

void QRScanner::StopCamera() {
    webcam.reset();
    // Without this reset, the first search after a restart would count the discarded one as a
    // miss.
    isSearching = hasSeenIt = false;
    barReader.Discard();
    if (cameraPreview) cameraPreview->sprite = {};
}

void QRScanner::ShowOnly(const Ref<SceneObject>& layer) {
    // With null no layer matches, so all three are hidden.
    for (const auto& each : {noCameraFoundLayer, cameraPreviewLayer, invalidQRCodeLayer})
        each->SetActive(each == layer);
}

namespace {

using namespace ui::theme;

constexpr Vector2 kPictureSize{720, 540};
constexpr float kRim = 10;

ui::Builder AddCameraLayer(ui::Builder parent, QRScanner& scanner, const Caption& hint) {
    return parent.Column("CameraPreviewLayer", [&](ui::Builder& layer) {
        ui::Builder frame = layer.Hidden().Group("Frame").Size(kPictureSize.x + 2 * kRim, kPictureSize.y + 2 * kRim);
        ui::Builder window = frame.Background(kInk, 20).Group("Window").Fill(kRim).Clipped();
        scanner.cameraPreview = window.Image("CameraPreview").Fill();
        scanner.cameraPreview->fit = ui::Image::Fit::Cover;
        scanner.cameraPreview->object.Add<ImageRotation>();
        // A square of 540 * 0.8 = 432.
        window.Image("Viewfinder", "ui/viewfinder").Size(kPictureSize.y * QRDecodeWorker::kBlockShare);
        layer.Label("Hint", hint).MaxWidth(kPictureSize.x);
    });
}

ui::Builder AddNotice(ui::Builder parent, std::string name, const Caption& info, const Caption& hint,
                      const Caption& retry) {
    return parent.Column(std::move(name), [&](ui::Builder& layer) {
        layer.Hidden().Width(kPictureSize.x + 2 * kRim).Padding(kPadding).Background(kSand);
        layer.Image("Picture", "characters/vorrin-sad").Height(220);
        layer.Label("Info", info).FontSize(kButtonText).Bold();
        if (hint) layer.Label("Hint", hint);
        layer.Button("RetryButton", retry, "icons/replay").OnClick(parent.Get<QRScanner>(), &QRScanner::StartScanning);
    });
}

}  // namespace

QRScanner& AddQRScanner(ui::Builder parent, const QRScannerTexts& texts) {
    const ui::Builder layers = parent.Stack("Scanner", [&](ui::Builder& stack) {
        // Must be added before the layers, because AddNotice gets it from the stack to connect the
        // retry button.
        auto& scanner = stack.Add<QRScanner>();
        scanner.cameraPreviewLayer = AddCameraLayer(stack, scanner, texts.hint);
        scanner.noCameraFoundLayer = AddNotice(stack, "NoCameraFoundLayer", texts.noCamera, {}, texts.retry);
        scanner.invalidQRCodeLayer =
            AddNotice(stack, "InvalidQRCodeLayer", texts.invalidInfo, texts.invalidHint, texts.retry);
    });
    return layers.Get<QRScanner>();
}
