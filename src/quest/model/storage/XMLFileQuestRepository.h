#pragma once

#include "quest/model/storage/QuestRepository.h"

namespace QuestModel {

/// The library on this device. Each change replaces the whole file in one step; when that fails, the exception
/// reaches the caller and the records are again those of the file.
class XMLFileQuestRepository final : public QuestRepository {
public:
    explicit XMLFileQuestRepository(std::string_view dataFolder, std::string_view filename = "quests.xml");

    using QuestRepository::Initialize;
    /// Replaces the whole library, without raising `onChange`.
    void Initialize(const std::vector<QuestDTO>& records);
    /// Copies the file, if there is one, to a dated name such as "quests.xml.backup-20260131-094500".
    void BackUp() const;

    /// A file that cannot be read is moved aside, and the library starts empty.
    void LoadEntities() override;
    DateTime GetLastModificationDate() const override { return lastModificationDate; }
    const std::string& GetFullFilename() const { return fullFilename; }
    /// Where a file that could not be read was moved in this run, if one was.
    const std::optional<std::string>& GetUnreadableFileKeptAs() const { return unreadableFileKeptAs; }

private:
    void FlushInsert(const QuestDTO&) override { Flush(); }
    void FlushUpdate(const QuestDTO&) override { Flush(); }
    void FlushDelete(const QuestDTO&) override { Flush(); }
    void Flush();
    void SaveEntities();
    void MoveUnreadableFileAside();

    std::string fullFilename;
    DateTime lastModificationDate = DateTime::Now();
    std::vector<QuestDTO> recordsInFile;
    /// Why the file could not be read, for as long as it is still in its place. It is never written over.
    std::optional<std::string> readFailure;
    std::optional<std::string> unreadableFileKeptAs;
};

}  // namespace QuestModel
