#pragma once

#include <memory>
#include <vector>

#include "quest/model/storage/XMLFileQuestRepository.h"
#include "sharing/portal/cloud/VexoCloudQuestRepository.h"

class VexoCloudService;

/// One run of making the portal's quests those of the local library, which it never changes. Failures are thrown.
class QuestSync {
public:
    /// Loads the portal's list and plans the run: first the deletions, then the uploads.
    QuestSync(const QuestModel::XMLFileQuestRepository& local, const VexoCloudService& service);

    int Count() const { return int(deletions.size() + uploads.size()); }
    /// Deals with one quest; `step` is below `Count()`.
    void Perform(int step);

private:
    std::unique_ptr<VexoCloudQuestRepository> remote;
    std::vector<std::string> deletions;
    std::vector<QuestModel::QuestPtr> uploads;
};
