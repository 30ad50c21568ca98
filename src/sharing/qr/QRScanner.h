#pragma once

#include "engine/media/CameraFeed.h"
#include "engine/ui/Builder.h"
#include "sharing/qr/QRDecodeWorker.h"

/// The camera half of a screen that reads QR codes: it shows the preferred camera, and raises the texts that it sees.
/// Hiding its object stops the camera.
class QRScanner : public Component {
public:
    /// Shows the camera, or the layer that says there is none.
    void StartScanning();
    /// Stops the camera and hides the three layers. No text is raised from now on.
    void StopScanning();
    /// Stops, and shows the layer that says that the code was not the right kind.
    void OnInvalidQRCode();

    /// The text is not raised again until it has been out of the picture, so that a code that was just declined is
    /// not offered again while it is still held up. Hiding the scanner forgets it.
    void PassOver(std::string text);

    bool IsScanning() const { return webcam != nullptr; }
    bool IsDecoding() const { return barReader.IsDecoding(); }

    Vector2Int cameraResolution{640, 480};
    /// Its object has an `ImageRotation`.
    Ref<ui::Image> cameraPreview;
    Ref<SceneObject> noCameraFoundLayer;
    Ref<SceneObject> cameraPreviewLayer;
    Ref<SceneObject> invalidQRCodeLayer;

    /// On the main thread. Scanning goes on unless a listener stops it.
    Event<const std::string&> onQRCodeDecoded;

private:
    void OnLateFrame() override;
    void OnDisable() override;

    void FindAndInitPreferedWebcam();
    void ProcessQRCodeScanning();
    void StopCamera();
    void ShowOnly(const Ref<SceneObject>& layer);

    std::shared_ptr<CameraFeed> webcam;
    QRDecodeWorker barReader;
    std::string passedOver;
    /// Decodes in a row, each started after the one before had ended, that have not found `passedOver`.
    int searchesWithoutIt = 0;
    bool isSearching = false;
    bool hasSeenIt = false;
};

struct QRScannerTexts {
    /// Under the camera's picture.
    Caption hint;
    Caption noCamera;
    Caption invalidInfo;
    Caption invalidHint;
    /// On the "RetryButton" of the two layers that show no camera.
    Caption retry;
};

/// Adds "Scanner", a stack of "CameraPreviewLayer", "NoCameraFoundLayer" and "InvalidQRCodeLayer". A screen may add
/// layers of its own to it.
QRScanner& AddQRScanner(ui::Builder parent, const QRScannerTexts& texts);
