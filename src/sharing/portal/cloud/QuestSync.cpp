#include "sharing/portal/cloud/QuestSync.h"

#include "sharing/portal/cloud/VexoCloudService.h"

// A damaged local record counts as present but is not among the quests, so its copy on the portal is left alone.
QuestSync::QuestSync(const QuestModel::QuestRepository& local, const VexoCloudService& service)
    : remote(service.GetRemoteQuestRepository()) {
    for (const std::string& id : remote->GetIds()) {
        if (!local.ExistsById(id)) deletions.push_back(id);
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
