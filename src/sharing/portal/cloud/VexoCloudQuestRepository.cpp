/*
 * Keeps a user's records in step with the portal: loading replaces them with the portal's list,
 * and each flush sends one change, raising the change event after the portal has accepted it.
 */
#include "sharing/portal/cloud/VexoCloudQuestRepository.h"

#include "sharing/portal/cloud/VexoCloudAPI.h"

namespace {

template <class Response>
void RequireOK(const Response& response) {
    if (response.GetStatus() != Response::Status::OK) throw std::runtime_error("VexoCloudAPI error occured");
}

}  // namespace

void VexoCloudQuestRepository::LoadEntities() {
    const VexoCloudAPIQuestListResponse list = cloudAPI.GetQuestListRequest(vexoUser);
    RequireOK(list);
    ReplaceEntities(list.GetQuestEntities());
}

void VexoCloudQuestRepository::FlushInsert(const QuestModel::QuestDTO& record) {
    RequireOK(cloudAPI.PostQuestRequest(vexoUser, record));
    onChange.Raise();
}

// The API has no request that alters a quest, so it is removed and posted anew; FlushInsert raises
// the one event.
void VexoCloudQuestRepository::FlushUpdate(const QuestModel::QuestDTO& record) {
    RequireOK(cloudAPI.RemoveQuestRequest(vexoUser, record));
    FlushInsert(record);
}

void VexoCloudQuestRepository::FlushDelete(const QuestModel::QuestDTO& record) {
    RequireOK(cloudAPI.RemoveQuestRequest(vexoUser, record));
    onChange.Raise();
}
