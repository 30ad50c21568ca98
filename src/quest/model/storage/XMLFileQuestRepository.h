#pragma once

#include "quest/model/storage/QuestLibraryDocument.h"
#include "quest/model/storage/QuestRepository.h"

namespace QuestModel {

/// The library on this device. Each change replaces the whole file in one step; when that fails, the exception
/// reaches the caller and the records are again those of the file.
class XMLFileQuestRepository final : public QuestRepository {
public:
    using Notes = QuestLibraryDocument::Notes;

    /// What came back from a file that could not be read whole.
    struct Salvage {
        std::string damagedFileKeptAs;
        int broughtBack = 0;
        int lost = 0;
    };

    explicit XMLFileQuestRepository(std::string_view dataFolder, std::string_view filename = "quests.xml");

    using QuestRepository::Initialize;
    /// Replaces the whole library, without raising `onChange`. The notes stay unless others are given.
    void Initialize(const std::vector<QuestDTO>& records, std::optional<Notes> notes = {});
    /// Copies the file, if there is one, to a dated name such as "quests.xml.backup-20260131-094500".
    void BackUp() const;
    /// Writes the records to such a dated name, and returns it.
    std::string BackUp(const std::vector<QuestDTO>& records) const;

    /// A file that cannot be read whole is kept aside, and whatever can still be read of it is written in its place.
    void LoadEntities() override;
    DateTime GetLastModificationDate() const override { return lastModificationDate; }
    const std::string& GetFullFilename() const { return fullFilename; }
    const Notes& GetNotes() const { return notes; }
    /// Writes other notes. The date stays, since the quests do.
    void Annotate(Notes newNotes);
    /// The last file in this run that could not be read whole, if there was one.
    const std::optional<Salvage>& GetSalvage() const { return salvage; }

private:
    void FlushInsert(const QuestDTO& record) override;
    void FlushUpdate(const QuestDTO&) override { Flush(); }
    void FlushDelete(const QuestDTO& record) override;
    void Flush();
    void SaveEntities(bool keepDate = false);
    QuestLibraryDocument SalvageFile(std::string_view text, std::string_view reason);
    void KeepUnreadableFileAside();

    std::string fullFilename;
    DateTime lastModificationDate = DateTime::Now();
    Notes notes;
    std::vector<QuestDTO> recordsInFile;
    Notes notesInFile;
    /// Why the file could not be read, for as long as it is still in its place. It is never written over.
    std::optional<std::string> readFailure;
    std::optional<Salvage> salvage;
};

}  // namespace QuestModel
