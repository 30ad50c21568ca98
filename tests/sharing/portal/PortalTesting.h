/*
 * Shorthands for the portal tests: they reach the running game's cloud service and quest library
 * through the service container, so a game has to exist before they are called. Local saves and
 * portal contents use the same sample quest.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/Files.h"
#include "playing/portal/PortalGame.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/samples/SampleQuests.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "shell/ServiceContainer.h"
#include "terms/Vexo.h"

using Names = std::vector<std::string>;

inline VexoCloudService& Service() {
    return ServiceContainer::instance()->GetVexoCloudService();
}

inline QuestModel::XMLFileQuestRepository& Library() {
    return ServiceContainer::instance()->GetQuestRepository();
}

inline std::string SampleContent() {
    return QuestModel::QuestDTO(*QuestModel::MakeQuestWithEveryClass()).GetQuestData();
}

/// A little later than whatever came before.
inline void SaveQuests(PortalGame& game, const Names& names) {
    // The clock moves once per call and before the saves, so saving a known name again leaves a
    // newer date than its portal copy.
    game.now = game.now.AddSeconds(5.25);
    for (const std::string& name : names) Library().Save(*QuestModel::MakeQuestWithEveryClass(), name);
}

inline Names NamesOn(const TestPortal& portal) {
    Names names;
    for (const auto& [name, quest] : portal.Quests()) names.push_back(name);
    return names;
}
