#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "language/MarkerProgram.h"
#include "quest/model/IQuestEnvironments.h"
#include "quest/model/QuestInventory.h"
#include "quest/model/map/QuestMap.h"
#include "quest/model/requirements/QuestRequirements.h"
#include "quest/model/rules/QuestError.h"

namespace QuestModel {

/// A teacher's level: the map, the backpack and what it takes to earn each star. Scenes hand it on as a `QuestPtr`;
/// `QuestRepository::Clone` makes a copy.
class Quest : public Tracked {
public:
    Quest(int rows, int cols, int questEnvironmentId = 0);
    Quest(std::unique_ptr<QuestMap> map, int questEnvironmentId, std::optional<MarkerProgram> codeBlocks = {});
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    QuestMap& GetQuestMap() { return *questMap; }
    const QuestMap& GetQuestMap() const { return *questMap; }
    QuestInventory& GetInventory() { return questInventory; }
    const QuestInventory& GetInventory() const { return questInventory; }
    QuestCollectableBag& GetCollectableBag() { return questCollectableBag; }
    const QuestCollectableBag& GetCollectableBag() const { return questCollectableBag; }
    QuestRequirements& GetRequirements() { return questRequirements; }
    const QuestRequirements& GetRequirements() const { return questRequirements; }

    // Given by the library: empty until the quest is saved to it or read from it.
    const std::string& GetId() const { return id; }
    const std::string& GetName() const { return name; }
    DateTime GetLastUpdatedDate() const { return lastUpdatedDate; }

    const std::optional<MarkerProgram>& GetCodeBlocks() const { return codeBlocks; }
    void SetCodeBlocks(std::optional<MarkerProgram> rows) { codeBlocks = std::move(rows); }

    /// The default environment stands in for one that this installation does not have.
    const QuestEnvironment& GetQuestEnvironment() const;
    int GetQuestEnvironmentId() const;
    void SetQuestEnvironment(int environmentId) { questEnvironmentId = environmentId; }

    QuestErrorList GetValidationErrors() const;
    bool IsValid() const;
    /// Valid, and with something for the player to do.
    bool IsPlayable() const;

    /// Those on the map, then those in the backpack, then those in the bag.
    ObjectList FindAllRequiredObjects(ClassFilter classFilter = {}, SlotFilter slotFilter = {}) const;
    ObjectList FindAllRequiredObjects(ElementClass objectClass) const {
        return FindAllRequiredObjects(objectClass, {});
    }
    ObjectList FindAllRequiredObjects(const QuestMapObjectType& type) const {
        return FindAllRequiredObjects(type.objectClass, type.objectSlot);
    }

private:
    friend class QuestDTO;
    friend class QuestRepository;

    std::string id;
    std::string name;
    DateTime lastUpdatedDate;
    int questEnvironmentId;
    std::unique_ptr<QuestMap> questMap;
    QuestInventory questInventory;
    QuestCollectableBag questCollectableBag;
    QuestRequirements questRequirements;
    std::optional<MarkerProgram> codeBlocks;
};

using QuestPtr = std::shared_ptr<Quest>;

}  // namespace QuestModel
