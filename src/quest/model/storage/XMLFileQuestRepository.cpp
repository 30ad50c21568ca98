/*
 * Keeps the quest library in memory in step with one XML file. Loading parses the file or salvages
 * what it can, and each insert, update or delete ends in SaveEntities, which writes the whole
 * document anew. `recordsInFile` and `notesInFile` mirror the last load or successful save, and a
 * failed save goes back to them. While `readFailure` is set, a damaged file is still in place and
 * has to be moved aside before anything is written.
 */
#include "quest/model/storage/XMLFileQuestRepository.h"

#include <algorithm>
#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Markup.h"
#include "base/Text.h"

namespace QuestModel {
namespace {

/// A library has at most a hundred quests; a longer file is padded or garbled, and is read only this far for them.
constexpr std::uintmax_t kLongestSalvage = std::uintmax_t(256) << 20;
/// The oldest deletions give way first, on a computer that never synchronises.
constexpr size_t kMostDeletionsKept = 1000;

// Gives an empty string when the size is unknown or above 268,435,456 bytes, not the beginning of
// the file; a file of exactly that size is still read.
std::string ReadForSalvage(const std::string& path) {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(path, unknown);
    if (unknown || size > kLongestSalvage) return {};
    return Files::Read(path);
}

}  // namespace

XMLFileQuestRepository::XMLFileQuestRepository(std::string_view dataFolder, std::string_view filename)
    : fullFilename(Files::Join(dataFolder, filename)) {}

void XMLFileQuestRepository::Initialize(const std::vector<QuestDTO>& records, std::optional<Notes> newNotes) {
    ReplaceEntities(records);
    if (newNotes) notes = std::move(*newNotes);
    SaveEntities();
}

void XMLFileQuestRepository::BackUp() const {
    if (!Files::Exists(fullFilename)) return;
    const std::string backup = Files::FreeName(fullFilename + ".backup-" + DateTime::Now().Format("yyyyMMdd-HHmmss"));
    Files::Write(backup, Files::Read(fullFilename));
    Log::Info("The quest library was backed up to " + backup);
}

// Saves only the records passed in, without the repository's notes, and leaves the library and its
// dates as they are.
std::string XMLFileQuestRepository::BackUp(const std::vector<QuestDTO>& records) const {
    const std::string backup = Files::FreeName(fullFilename + ".backup-" + DateTime::Now().Format("yyyyMMdd-HHmmss"));
    Files::Write(backup, QuestLibraryDocument{DateTime::Now().ToTicks(), records}.AsXML());
    Log::Info(Text::Format("{0} quests were backed up to {1}", records.size(), backup));
    return backup;
}

void XMLFileQuestRepository::LoadEntities() {
    QuestLibraryDocument library;
    bool isSalvaged = false;
    readFailure.reset();
    if (Files::Exists(fullFilename)) {
        std::string text;
        try {
            text = Markup::ReadFile(fullFilename);
            library = QuestLibraryDocument::Parse(text);
        } catch (const std::exception& exception) {
            // ReadFile may be what threw, which leaves `text` empty, so the file is read again
            // here without the markup checks.
            Log::Guarded([&] { text = ReadForSalvage(fullFilename); });
            library = SalvageFile(text, exception.what());
            isSalvaged = true;
        }
    }
    if (library.lastModificationDate) lastModificationDate = DateTime::FromTicks(*library.lastModificationDate);
    ReplaceEntities(library.records);
    notes = library.notes;
    // These copies are taken before the salvaged library is saved, so if that save fails, the
    // rollback returns to what was just brought back and not to the state before loading.
    recordsInFile = GetRecords();
    notesInFile = notes;
    // What came back must not stay in memory only, since the next start finds the damaged file no longer in its place.
    if (isSalvaged && !readFailure) Log::Guarded([this] { SaveEntities(); });
}

// `readFailure` and `salvage` must be set before KeepUnreadableFileAside runs: it does nothing
// without the first and puts the new name in the second. If the move fails, `damagedFileKeptAs`
// still names the original path, where the file remains.
QuestLibraryDocument XMLFileQuestRepository::SalvageFile(std::string_view text, std::string_view reason) {
    readFailure = std::string(reason);
    int lost = 0;
    QuestLibraryDocument library = QuestLibraryDocument::Salvage(text, lost);
    // What is no record is kept only as far as the file stays one that can be read: the damaged file keeps it all.
    auto& others = library.notes.otherElements;
    std::size_t kept = 0;
    // Everything from the first element that crosses the limit is dropped, even smaller ones after
    // it. With a limit of 100 and sizes 60, 30, 20 and 5, the sums are 60, 90 and 110, so the last
    // two go.
    const auto beyond = std::ranges::find_if(others, [&](const std::string& element) {
        kept += element.size();
        return kept > Markup::kMaxSize / 2;
    });
    if (beyond != others.end()) {
        Log::Warning(Text::Format("{0} elements that are no quests were left in the damaged library only",
                                  others.end() - beyond));
        others.erase(beyond, others.end());
    }
    salvage = Salvage{.damagedFileKeptAs = fullFilename, .broughtBack = int(library.records.size()), .lost = lost};
    Log::Guarded([this] { KeepUnreadableFileAside(); });
    return library;
}

void XMLFileQuestRepository::Annotate(Notes newNotes) {
    if (newNotes == notes) return;
    notes = std::move(newNotes);
    SaveEntities(/*keepDate=*/true);
}

void XMLFileQuestRepository::FlushInsert(const QuestDTO& record) {
    std::erase_if(notes.deletedQuests, [&](const auto& deletion) { return deletion.id == record.GetQuestId(); });
    Flush();
}

// An older entry for the same id goes first, so each deletion is appended as the newest and the
// front is the oldest. With 1000 other entries the list grows to 1001 and loses its front.
void XMLFileQuestRepository::FlushDelete(const QuestDTO& record) {
    std::erase_if(notes.deletedQuests, [&](const auto& deletion) { return deletion.id == record.GetQuestId(); });
    notes.deletedQuests.push_back({record.GetQuestId(), DateTime::Now().ToTicks()});
    if (notes.deletedQuests.size() > kMostDeletionsKept) notes.deletedQuests.erase(notes.deletedQuests.begin());
    Flush();
}

// Listeners hear only of changes that reached the file, since a failing save throws before the
// event.
void XMLFileQuestRepository::Flush() {
    SaveEntities();
    onChange.Raise();
}

void XMLFileQuestRepository::SaveEntities(bool keepDate) {
    const DateTime date = keepDate ? lastModificationDate : DateTime::Now();
    try {
        // Inside the try block on purpose: if the damaged file cannot be moved, the save ends
        // here, before Write could replace it.
        KeepUnreadableFileAside();
        Files::Write(fullFilename, QuestLibraryDocument{date.ToTicks(), GetRecords(), notes}.AsXML());
    } catch (...) {
        ReplaceEntities(recordsInFile);
        notes = notesInFile;
        throw;
    }
    lastModificationDate = date;
    recordsInFile = GetRecords();
    notesInFile = notes;
}

void XMLFileQuestRepository::KeepUnreadableFileAside() {
    if (readFailure && Files::Exists(fullFilename)) {
        const std::string aside = Files::KeepAside(fullFilename);
        if (salvage) salvage->damagedFileKeptAs = aside;
        Log::Error(
            Text::Format("The quest library could not be read whole and was kept as {0}. {1}", aside, *readFailure));
    }
    // Reached only once the file has been moved or is no longer there. If KeepAside throws, the
    // reason stays and the next save tries again.
    readFailure.reset();
}

}  // namespace QuestModel
