#include "sharing/portal/cloud/QuestSync.h"

#include <algorithm>

#include "sharing/portal/cloud/VexoCloudService.h"

// A damaged local record counts as present but is not among the quests, so its copy on the portal is left alone; so
// does one that the file keeps but cannot read, since that copy may be the only readable one. Where such a record no
// longer says which quest it was, any copy that the library lacks could be its own, and only the quests deleted here
// are deleted there.
QuestSync::QuestSync(const QuestModel::XMLFileQuestRepository& local, const VexoCloudService& service)
    : remote(service.GetRemoteQuestRepository()) {
    const QuestModel::QuestLibraryDocument::Notes& notes = local.GetNotes();
    const std::vector<std::string> unreadable = notes.UnreadableIds();
    const bool isAnyNameless = unreadable.size() < notes.otherElements.size();
    const auto wasDeletedHere = [&](const std::string& id) {
        return std::ranges::any_of(notes.deletedQuests, [&](const auto& deletion) { return deletion.id == id; });
    };
    for (const std::string& id : remote->GetIds()) {
        if (local.ExistsById(id) || std::ranges::find(unreadable, id) != unreadable.end()) continue;
        if (!isAnyNameless || wasDeletedHere(id)) deletions.push_back(id);
    }
    for (const QuestModel::QuestPtr& quest : local.GetAll()) {
        const QuestModel::QuestDTO* copy = remote->FindRecord(quest->GetId());
        if (!copy || copy->GetQuestDate() != quest->GetLastUpdatedDate()) uploads.push_back(quest);
    }
}

void QuestSync::Perform(int step) {
    if (size_t(step) < deletions.size()) {
        remote->RemoveById(deletions[size_t(step)]);
    } else {
        remote->Save(*uploads.at(size_t(step) - deletions.size()), std::nullopt, /*keepOriginalQuestDate=*/true);
    }
}
