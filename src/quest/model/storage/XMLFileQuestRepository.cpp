#include "quest/model/storage/XMLFileQuestRepository.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Markup.h"
#include "base/Text.h"
#include "quest/model/storage/QuestLibraryDocument.h"

namespace QuestModel {

XMLFileQuestRepository::XMLFileQuestRepository(std::string_view dataFolder, std::string_view filename)
    : fullFilename(Files::Join(dataFolder, filename)) {}

void XMLFileQuestRepository::Initialize(const std::vector<QuestDTO>& records) {
    ReplaceEntities(records);
    SaveEntities();
}

void XMLFileQuestRepository::BackUp() const {
    if (!Files::Exists(fullFilename)) return;
    const std::string backup = Files::FreeName(fullFilename + ".backup-" + DateTime::Now().Format("yyyyMMdd-HHmmss"));
    Files::Write(backup, Files::Read(fullFilename));
    Log::Info("The quest library was backed up to " + backup);
}

void XMLFileQuestRepository::LoadEntities() {
    QuestLibraryDocument library;
    readFailure.reset();
    try {
        if (Files::Exists(fullFilename)) library = QuestLibraryDocument::Parse(Markup::ReadFile(fullFilename));
    } catch (const std::exception& exception) {
        readFailure = exception.what();
        Log::Guarded([this] { MoveUnreadableFileAside(); });
    }
    if (library.lastModificationDate) lastModificationDate = DateTime::FromTicks(*library.lastModificationDate);
    ReplaceEntities(library.records);
    recordsInFile = GetRecords();
}

void XMLFileQuestRepository::Flush() {
    SaveEntities();
    onChange.Raise();
}

void XMLFileQuestRepository::SaveEntities() {
    const DateTime now = DateTime::Now();
    try {
        MoveUnreadableFileAside();
        Files::Write(fullFilename, QuestLibraryDocument{now.ToTicks(), GetRecords()}.AsXML());
    } catch (...) {
        ReplaceEntities(recordsInFile);
        throw;
    }
    lastModificationDate = now;
    recordsInFile = GetRecords();
}

void XMLFileQuestRepository::MoveUnreadableFileAside() {
    if (readFailure && Files::Exists(fullFilename)) {
        const std::string aside = Files::MoveAside(fullFilename);
        unreadableFileKeptAs = aside;
        Log::Error(Text::Format("The quest library could not be read and was moved to {0}. {1}", aside, *readFailure));
    }
    readFailure.reset();
}

}  // namespace QuestModel
