#pragma once

#include "sharing/library/LibraryWindows.h"
#include "sharing/qr/QRCodec.h"

class ConfirmationDialogBox;
class QRScanner;

/// Shows a quest's signed bytes as a QR code.
class QuestQRCode : public Component {
public:
    /// The symbol is mirrored top to bottom. Throws for a quest that is not valid.
    static Bitmap GenerateQRCodeTexture(
        const QuestModel::Quest& quest, int qrCodeTextureSize,
        QRCodec::ErrorCorrectionLevel errorCorrectionLevel = QRCodec::ErrorCorrectionLevel::L);

    void SetQuest(const QuestModel::Quest& quest);

    Ref<ui::Image> targetQRCodeImage;
};

namespace GalleryController {

/// As a JPEG file among the user's pictures. Throws when it was not written.
void SaveImageToGallery(const Bitmap& picture, const std::string& filenameWithoutExt);

}  // namespace GalleryController

/// The window that shows a quest beside its code, and saves both as a poster.
class QuestQRCodeGenerator : public Component {
public:
    /// Begins the name of each poster among the user's pictures.
    static constexpr std::string_view kPosterPrefix = "Lumaro_";

    static Bitmap DrawPoster(const QuestModel::Quest& quest);

    /// Says so instead when the quest has no code.
    void Show(QuestModel::QuestPtr questToShare);
    void SaveQRCodeToGallery();

    Ref<QuestThumbnail> questThumbnail;
    Ref<QuestQRCode> questQRCode;
    Ref<SceneObject> saveToGalleryPanel, savedToGalleryConfirmation;

private:
    QuestModel::QuestPtr quest;
};

/// The window that reads a quest from a code, or a whole library from the address in one. A library comes over HTTPS
/// only, and replaces the quests here when the teacher says so.
class QuestQRCodeScanner : public Component {
public:
    void Show();
    void StartScanning();
    void OnQRCodeDecoded(const std::string& text);
    /// Says how many quests come and how many go, and replaces the library if the teacher agrees.
    void AskToReplaceLibrary(std::vector<QuestModel::QuestDTO> records);

    Ref<QRScanner> scanner;
    Ref<QuestThumbnail> questThumbnail;
    Ref<SceneObject> questPreviewLayer, loader;
    Ref<QuestLoadScreen> questLoadScreen;
    /// Has a "Message" label, which tells what would be replaced.
    Ref<ConfirmationDialogBox> replaceLibraryConfirmation;
    QuestModel::QuestPtr decodedQuest;
    QuestRelatedEvent onPlayDecodedQuestRequest, onEditDecodedQuestRequest, onSaveDecodedQuestRequest;

private:
    void OnCreate() override;
    Routine DownloadWebQuests(std::string address);
    void OnQuestDeserialized(QuestModel::QuestPtr quest);
    void OnInvalidQRCode(const std::exception& reason);
    /// Says why, and leaves the library as it was.
    void RefuseLibrary(Caption message, std::string_view reason);
    void ReplaceLibrary();
    void QuestPackageDownloaded();

    /// That of the last library code, which is not asked about again while it stays in the picture after a "No".
    std::string libraryAddress;
    std::vector<QuestModel::QuestDTO> downloadedLibrary;
    /// Its elements that are no records, which it keeps.
    std::vector<std::string> downloadedNotes;
};
