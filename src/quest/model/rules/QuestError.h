/*
 * Describes validation failures as small read-only objects that share one base and can be kept
 * together in one list. The base records which kind of object is concerned and, for errors about a
 * single object, that object too. The derived class itself tells the reason, and the errors about
 * numbers add the count and the limit they were given.
 */
#pragma once

#include "quest/model/map/QuestMapObject.h"

namespace QuestModel {

/// One reason why a quest is not valid.
class QuestError {
public:
    // Being virtual, it also makes the class polymorphic, so a reader of the list can use
    // dynamic_cast to find the reason.
    virtual ~QuestError() = default;

    const QuestMapObjectType& GetQuestMapObjectType() const { return questMapObjectType; }
    /// Null when the error concerns a kind of object rather than one of them.
    const ObjectPtr& GetQuestMapObject() const { return questMapObject; }

protected:
    explicit QuestError(const QuestMapObjectType& type) : questMapObjectType(type) {}
    // Reads the type through the pointer, so the object must not be null.
    explicit QuestError(const ObjectPtr& object)
        : questMapObjectType(object->GetObjectType()), questMapObject(object) {}

private:
    QuestMapObjectType questMapObjectType;
    ObjectPtr questMapObject;
};

using QuestErrorList = std::vector<std::shared_ptr<const QuestError>>;

class QuestErrorObjectOutsideMap final : public QuestError {
public:
    explicit QuestErrorObjectOutsideMap(const ObjectPtr& object) : QuestError(object) {}
};

class QuestErrorObjectNotAllowedAtPosition final : public QuestError {
public:
    explicit QuestErrorObjectNotAllowedAtPosition(const ObjectPtr& object) : QuestError(object) {}
};

// Concerns a kind, so GetQuestMapObject() gives null. Three activators where one is allowed would
// be stored as 3 and 1.
class QuestErrorTooManyObjectInstances final : public QuestError {
public:
    QuestErrorTooManyObjectInstances(const QuestMapObjectType& type, int existingCount, int maxRequired)
        : QuestError(type), existingCount(existingCount), maxRequired(maxRequired) {}

    int GetExistingCount() const { return existingCount; }
    int GetMaxRequired() const { return maxRequired; }

private:
    // Both numbers are fixed at construction and do not follow the map afterwards.
    int existingCount;
    int maxRequired;
};

// The counterpart for a shortfall: a single teleport where two are needed would be stored as 1 and
// 2.
class QuestErrorNotEnoughtObjectInstances final : public QuestError {
public:
    QuestErrorNotEnoughtObjectInstances(const QuestMapObjectType& type, int existingCount, int minRequired)
        : QuestError(type), existingCount(existingCount), minRequired(minRequired) {}

    int GetExistingCount() const { return existingCount; }
    int GetMinRequired() const { return minRequired; }

private:
    int existingCount;
    int minRequired;
};

}  // namespace QuestModel
