#pragma once

#include "quest/model/storage/QuestRepository.h"
#include "sharing/portal/cloud/VexoUser.h"

class VexoCloudAPI;

/// A user's quests on the portal. What the portal refuses is thrown, and the records stay as they were changed.
class VexoCloudQuestRepository final : public QuestModel::QuestRepository {
public:
    VexoCloudQuestRepository(VexoUser vexoUser, const VexoCloudAPI& cloudAPI)
        : vexoUser(std::move(vexoUser)), cloudAPI(cloudAPI) {}

    DateTime GetLastModificationDate() const override { return vexoUser.GetLastQuestSyncDate(); }
    void LoadEntities() override;
    void Refresh() { LoadEntities(); }

private:
    void FlushInsert(const QuestModel::QuestDTO& record) override;
    void FlushUpdate(const QuestModel::QuestDTO& record) override;
    void FlushDelete(const QuestModel::QuestDTO& record) override;

    VexoUser vexoUser;
    const VexoCloudAPI& cloudAPI;
};
