/*
 * Shares quests as QR codes and takes them in again. Outgoing, a quest is serialised to Base64
 * text and drawn as a code, either on screen or on a poster saved to the gallery. Incoming, a
 * decoded text is either a quest, which is previewed, or the address of a library file, which is
 * downloaded, checked and offered as a replacement for the whole library. The downloaded records
 * wait in members until the question is answered, and both answers clear them.
 */
#include "sharing/library/QuestQRCode.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Gallery.h"
#include "engine/Network.h"
#include "engine/draw/GraphicsDevice.h"
#include "quest/model/storage/QuestByteSerializer.h"
#include "quest/model/storage/QuestLibraryDocument.h"
#include "sharing/portal/cloud/LibraryHandover.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "sharing/qr/QRScanner.h"
#include "sharing/thumbnails/QuestThumbnailGenerator.h"
#include "shell/ServiceContainer.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Vexo.h"

using namespace QuestModel;

namespace {

namespace Terms = ScriptTerms::Vexo_MainMenuScene_QuestQRPreviewWindow;
namespace ScanTerms = ScriptTerms::Vexo_MainMenuScene_ScanQRScreen;

constexpr Vector2Int kPosterSize{1600, 900};
constexpr int kPosterCodeSize = 600;
constexpr Color kPosterColor{0.9f, 0.9f, 0.9f};
constexpr int kJpegQuality = 75;
// In bytes; the request passes it on as the limit for the reply.
constexpr size_t kLargestLibrary = 5'000'000;

// Works in place with four bytes a pixel, swapping each row of the upper half with its
// counterpart. At a height of 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
void MirrorTopToBottom(Bitmap& picture) {
    const auto row = [&](int y) { return picture.rgba.begin() + 4 * y * picture.width; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
}

/// At that column of the poster, half-way up.
DrawItem Pasted(Bitmap picture, int column) {
    // A picture 600 high starts at (900 - 600) / 2 = 150. The place is worked out before the
    // bitmap is moved into the sprite, after which its measures could not be relied on.
    const Rect place =
        Rect::FromSize(Vector2(column, (kPosterSize.y - picture.height) / 2), Vector2(picture.width, picture.height));
    return {.shape = PictureShape{Sprite(std::move(picture))},
            .size = place.Size(),
            .placement = Affine::Translation(place.min),
            .bounds = place};
}

// Reads the quest only as a trial and drops the result. An exception and a null quest both count
// as unreadable.
bool CanBeRead(const QuestDTO& record) {
    try {
        return record.DeserializeQuest() != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

/// HTTPS only, as for the portal. A redirect may lead to another host, but the network never follows one away from it.
bool IsSecureAddress(std::string_view address) {
    return address.starts_with("https://");
}

std::unique_ptr<HttpExchange> RequestLibrary(const std::string& address) {
    return Device<Network>().Send({.url = address, .maxReplyBytes = kLargestLibrary, .followsForeignRedirects = true});
}

// Throws for any status but 200, and for a file without a single readable quest, so such a file
// never gets as far as the question. One readable record is enough; unreadable ones beside it are
// kept.
QuestLibraryDocument ReadLibrary(const HttpResponse& response) {
    if (response.status != 200)
        throw std::runtime_error(Text::Format("The download failed ({0}). {1}", response.status, response.error));
    QuestLibraryDocument library = QuestLibraryDocument::Parse(response.body);
    if (std::ranges::none_of(library.records, CanBeRead))
        throw std::runtime_error("The downloaded file holds no quest.");
    return library;
}

// Decides whether the question about replacing the library also mentions the portal.
bool HasPortal() {
    const auto& user = ServiceContainer::instance()->GetVexoCloudService().GetUser();
    return user && !user->IsSpecialOfflineUser();
}

}  // namespace

// Throws for an invalid quest; the callers here run it inside TryOrShowError. Screen and poster
// both get the code with its rows already turned over.
Bitmap QuestQRCode::GenerateQRCodeTexture(const Quest& quest, int qrCodeTextureSize,
                                          QRCodec::ErrorCorrectionLevel errorCorrectionLevel) {
    if (!quest.IsValid()) throw QuestException("Cannot generate QRCode for invalid queast.");
    Bitmap code =
        QRCodec::Write(QuestByteSerializer().SerializeToBase64(quest), qrCodeTextureSize, errorCorrectionLevel);
    MirrorTopToBottom(code);
    return code;
}

void QuestQRCode::SetQuest(const Quest& quest) {
    // The image's width in canvas units times the canvas scale: a width of 200 at a scale of 1.5
    // asks for a code of 300 pixels.
    const float pixels = targetQRCodeImage->transform.sizeDelta.x * object.FindInParents<ui::Canvas>()->ScaleFactor();
    targetQRCodeImage->sprite = Sprite(GenerateQRCodeTexture(quest, int(pixels)));
}

void GalleryController::SaveImageToGallery(const Bitmap& picture, const std::string& filenameWithoutExt) {
    const std::string folder = Device<Gallery>().GalleryPath();
    // Thrown so that the caller's TryOrShowError reports it and the save panel stays.
    if (folder.empty()) throw std::runtime_error("Saved Code image Failed !");
    const std::string path = Files::Join(folder, filenameWithoutExt + ".jpg");
    Files::Write(path, AsText(Device<GraphicsDevice>().EncodeJpeg(picture, kJpegQuality)));
    Log::Info("Saved : " + path);
    // Only after writing, as the gallery is pointed at the finished file.
    Device<Gallery>().Refresh(path);
}

Bitmap QuestQRCodeGenerator::DrawPoster(const Quest& quest) {
    Bitmap code = QuestQRCode::GenerateQRCodeTexture(quest, kPosterCodeSize);
    Bitmap picture = QuestThumbnailGenerator::GenerateThumbnailTexture(quest, 800, 500, 100, 50, 0);
    const int besideCode = kPosterSize.x - kPosterCodeSize;
    // Shares the spare width among three gaps: left of the picture, between the two, and right of
    // the code. With a picture 800 wide, (1000 - 800) / 3 gives 66, so the code starts at 934 and
    // ends at 1534, 66 short of the edge. It must be computed before the picture is moved away
    // below.
    const int gap = (besideCode - picture.width) / 3;
    const DrawItem paper{.size = kPosterSize, .color = kPosterColor, .bounds = {{}, kPosterSize}};
    return Device<GraphicsDevice>().Paint(
        {paper, Pasted(std::move(picture), gap), Pasted(std::move(code), besideCode - gap)}, kPosterSize);
}

void QuestQRCodeGenerator::Show(QuestPtr questToShare) {
    quest = std::move(questToShare);
    // Without a code the window is not opened at all.
    if (!TryOrShowError(Terms::NoCode, [&] { questQRCode->SetQuest(*quest); })) return;
    questThumbnail->SetQuest(quest);
    saveToGalleryPanel->SetActive(true);
    savedToGalleryConfirmation->SetActive(false);
    object.SetActive(true);
}

void QuestQRCodeGenerator::SaveQRCodeToGallery() {
    const bool isSaved = TryOrShowError(Terms::SaveFailed, [&] {
        GalleryController::SaveImageToGallery(DrawPoster(*quest),
                                              std::string(kPosterPrefix) + DateTime::Now().Format("yyyyMMddHHmmss"));
    });
    // After a failure the save panel stays, so saving can be tried again.
    saveToGalleryPanel->SetActive(!isSaved);
    savedToGalleryConfirmation->SetActive(isSaved);
}

void QuestQRCodeScanner::Show() {
    object.SetActive(true);
    StartScanning();
}

// Clears what the last scan left before the scanner starts. Both opening the window and declining
// a library come through here.
void QuestQRCodeScanner::StartScanning() {
    decodedQuest = nullptr;
    questPreviewLayer->SetActive(false);
    loader->SetActive(false);
    scanner->StartScanning();
}

void QuestQRCodeScanner::OnQRCodeDecoded(const std::string& text) {
    // Stopped first, so that no further code arrives while this one is dealt with.
    scanner->StopScanning();
    // Base64 text has no full stop, so a serialised quest cannot be mistaken for an address here.
    if (Text::Contains(text, "http") && Text::Contains(text, ".xml")) {
        Log::Info(text);
        StartRoutine(DownloadWebQuests(text));
        return;
    }
    try {
        OnQuestDeserialized(QuestByteSerializer().DeserializeFromBase64(text));
    } catch (const std::exception& exception) {
        OnInvalidQRCode(exception);
    }
}

// The handlers are added once, on creation, and find the waiting library in the members. Declining
// drops it and has the scanner pass over its address before scanning resumes, as the same code may
// still be in view.
void QuestQRCodeScanner::OnCreate() {
    replaceLibraryConfirmation->onAccept.Add(this, &QuestQRCodeScanner::ReplaceLibrary);
    replaceLibraryConfirmation->onCancel.Add(*this, [this] {
        downloadedLibrary.clear();
        downloadedNotes.clear();
        scanner->PassOver(libraryAddress);
        StartScanning();
    });
}

// Takes the address by value, because the routine outlives the text it was started with. The
// address is checked before any request is made.
Routine QuestQRCodeScanner::DownloadWebQuests(std::string address) {
    libraryAddress = address;
    if (!IsSecureAddress(address)) {
        RefuseLibrary(ScanTerms::AddressNotSecure, "The address of the quests is not an HTTPS one.");
        co_return;
    }
    loader->SetActive(true);
    const std::unique_ptr<HttpExchange> download = RequestLibrary(address);
    // Gives way to other work until the exchange is done, so that fetching the response below need
    // not wait for it.
    co_yield Until([&] { return download->IsDone(); });
    loader->SetActive(false);
    try {
        QuestLibraryDocument library = ReadLibrary(download->Await());
        // Reached only if the library passed its checks; a refused download leaves nothing behind
        // in the members.
        downloadedNotes = std::move(library.notes.otherElements);
        AskToReplaceLibrary(std::move(library.records));
    } catch (const std::exception& exception) {
        RefuseLibrary(ScanTerms::DownloadFailed, exception.what());
    }
}

// The reason goes to the log only; the user sees the message.
void QuestQRCodeScanner::RefuseLibrary(Caption message, std::string_view reason) {
    Log::Warning(reason);
    scanner->OnInvalidQRCode();
    ShowErrorBox(std::move(message));
}

void QuestQRCodeScanner::AskToReplaceLibrary(std::vector<QuestDTO> records) {
    // Counted before the records are moved away, and includes those that cannot be read.
    const int coming = int(records.size());
    const int here = GetQuestRepository().Count();
    downloadedLibrary = std::move(records);
    // The text is built from values captured now, including whether there was a portal when the
    // question was asked.
    replaceLibraryConfirmation->object.Child("Message")->Get<ui::Label>().SetText([coming, here, portal = HasPortal()] {
        std::string text = Text::Replace(
            Text::Replace(Localization::Translate(ScanTerms::ReplaceLibraryInfo), "{coming}", Text::ToString(coming)),
            "{here}", Text::ToString(here));
        if (portal) text += " " + Localization::Translate(ScanTerms::ReplaceLibraryPortal);
        return text;
    });
    replaceLibraryConfirmation->Show();
}

/// Anyone can print a code, so the library that it replaces is kept as a backup. The library stays the account's
/// that had it, and that account's next login and synchronisation make the portal's quests these, as the box said.
void QuestQRCodeScanner::ReplaceLibrary() {
    const bool isReplaced = TryOrShowError(ScanTerms::ReplaceFailed, [&] {
        XMLFileQuestRepository& library = GetQuestRepository();
        // Comes first, so that if the backup throws, the library is not replaced.
        library.BackUp();
        // The owner is read from the old library before it is replaced. Elements of the file that
        // are no records are carried over in the notes.
        library.Initialize(downloadedLibrary,
                           XMLFileQuestRepository::Notes{.account = OwnerOf(library),
                                                         .replacesPortalAsOf = DateTime::Now().ToTicks(),
                                                         .otherElements = downloadedNotes});
    });
    // Cleared after a failure as well, so another attempt needs a new download.
    downloadedLibrary.clear();
    downloadedNotes.clear();
    if (isReplaced) QuestPackageDownloaded();
}

void QuestQRCodeScanner::OnQuestDeserialized(QuestPtr quest) {
    decodedQuest = std::move(quest);
    questThumbnail->SetQuest(decodedQuest);
    questPreviewLayer->SetActive(true);
}

// Unlike a refused library, an unreadable code opens no error box; it is logged and the scanner is
// told.
void QuestQRCodeScanner::OnInvalidQRCode(const std::exception& reason) {
    Log::Warning(reason.what());
    scanner->OnInvalidQRCode();
}

void QuestQRCodeScanner::QuestPackageDownloaded() {
    object.SetActive(false);
    // Showing the library screen loads the repository's entities again and brings its grid in line
    // with the new records.
    questLoadScreen->Show();
}
