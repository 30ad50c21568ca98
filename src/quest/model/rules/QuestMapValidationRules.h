#pragma once

#include <optional>
#include <span>

#include "quest/model/map/QuestMapObject.h"

// Throughout, the object in question and `ignored`, which may be null, count as absent from the map.

namespace QuestModel {

/// One way in which an object may stand somewhere. Permissions only grant: what none of them grants is refused.
class QuestMapObjectPlacementPermission {
public:
    virtual ~QuestMapObjectPlacementPermission() = default;
    virtual bool IsApplicableTo(const QuestMapObject& object) const = 0;
    virtual bool IsGranted(const QuestMap& map, Vector2Int position, const QuestMapObject& object,
                           const QuestMapObject* ignored) const = 0;
};

/// Lets the subject stand on one class of terrain: alone or, if a companion is named, with that kind and no other.
class QuestMapObjectTerrainPermission final : public QuestMapObjectPlacementPermission {
public:
    QuestMapObjectTerrainPermission(QuestMapObjectType subject, ElementClass terrain,
                                    std::optional<QuestMapObjectType> companion = {})
        : subject(subject), terrain(terrain), companion(companion) {}

    bool IsApplicableTo(const QuestMapObject& object) const override { return object.IsInstanceOf(subject); }
    bool IsGranted(const QuestMap& map, Vector2Int position, const QuestMapObject& object,
                   const QuestMapObject* ignored) const override;

private:
    QuestMapObjectType subject;
    ElementClass terrain;
    std::optional<QuestMapObjectType> companion;
};

/// Lets a bridge rest on two dry ends of one level, over ground that is no higher, with nothing but the hero on it.
class QuestMapBridgePlacementPermission final : public QuestMapObjectPlacementPermission {
public:
    bool IsApplicableTo(const QuestMapObject& object) const override {
        return object.IsInstanceOf(ElementClass::Bridge);
    }
    bool IsGranted(const QuestMap& map, Vector2Int position, const QuestMapObject& object,
                   const QuestMapObject* ignored) const override;
};

/// How many objects of a kind a map may hold. Unless the kind is required, none at all is fine too.
class QuestMapObjectInstanceLimitRequirement {
public:
    QuestMapObjectInstanceLimitRequirement(QuestMapObjectType subject, bool isRequired, int min, int max)
        : subject(subject), isRequired(isRequired), minNumberOfInstances(min), maxNumberOfInstances(max) {}

    const QuestMapObjectType& GetObjectType() const { return subject; }
    bool IsRequired() const { return isRequired; }
    int GetMinNumberOfInstances() const { return minNumberOfInstances; }
    int GetMaxNumberOfInstances() const { return maxNumberOfInstances; }

    bool IsApplicableTo(const QuestMapObject& object) const { return object.IsInstanceOf(subject); }
    int CountInstances(const QuestMap& map, std::initializer_list<const QuestMapObject*> absent = {}) const;
    bool CanBeAdded(const QuestMap& map, const QuestMapObject& object, const QuestMapObject* ignored) const;
    bool AreTooManyInstances(const QuestMap& map) const;
    bool AreNotEnoughInstances(const QuestMap& map) const;
    bool IsRequirementMet(const QuestMap& map) const;

private:
    QuestMapObjectType subject;
    bool isRequired;
    int minNumberOfInstances;
    int maxNumberOfInstances;
};

/// The two tables that every map obeys.
class QuestMapValidationRules {
public:
    static std::span<const QuestMapObjectPlacementPermission* const> GetPlacementPermissions();
    static std::span<const QuestMapObjectInstanceLimitRequirement> GetInstanceLimitRequirements();

    static bool CheckPlacementPermissions(const QuestMap& map, Vector2Int position, const QuestMapObject& object,
                                          const QuestMapObject* ignored = nullptr);
    /// Whether there is room for one more of the object's kind.
    static bool CheckInstanceLimitRequirements(const QuestMap& map, const QuestMapObject& object,
                                               const QuestMapObject* ignored = nullptr);
    /// Minimums as well as maximums.
    static bool CheckInstanceLimitRequirementsForWholeQuestMap(const QuestMap& map);
};

}  // namespace QuestModel
