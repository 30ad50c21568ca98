#pragma once

#include <memory>

#include "shell/framework/Singleton.h"

namespace QuestModel {
class QuestEnvironmentRepository;
class XMLFileQuestRepository;
}  // namespace QuestModel
class VexoCloudService;

/// Hands out the services of custom quests. They live on higher floors, so the starting scene makes them.
class ServiceContainer : public Corvel::Singleton<ServiceContainer> {
public:
    QuestModel::XMLFileQuestRepository& GetQuestRepository() const { return *questRepository; }
    QuestModel::QuestEnvironmentRepository& GetQuestEnvironmentRepository() const {
        return *questEnvironmentRepository;
    }
    VexoCloudService& GetVexoCloudService() const { return *vexoCloudService; }

    std::shared_ptr<QuestModel::XMLFileQuestRepository> questRepository;
    std::shared_ptr<QuestModel::QuestEnvironmentRepository> questEnvironmentRepository;
    std::shared_ptr<VexoCloudService> vexoCloudService;
};
