#pragma once

#include "quest/model/objects/Fixtures.h"

namespace QuestModel {

/// A belt that runs from its position in its direction, and that a lever may switch.
class QuestMapConveyor final : public QuestMapObject,
                               public InitiallyActivableQuestMapObject,
                               public ActivatorAwareQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Conveyor;
    static constexpr int MIN_LENGTH = 2;
    using Slot = ConveyorSlot;

    QuestMapConveyor(Slot slot, Utils::Direction direction, int length,
                     std::shared_ptr<QuestMapActivator> activator = nullptr, bool isInitiallyActivated = false);

    Utils::Direction GetDirection() const { return direction; }
    int GetLength() const { return length; }
    Vector2Int GetStartPosition() const { return position; }
    /// The cell just beyond the far end.
    Vector2Int GetEndPosition() const;
    RectInt GetBoundariesRelativeTo(Vector2Int anchor) const override;

    /// Whether a belt from `start` to `end`, both included, would fit in this one's stead.
    bool CanUpdatePositions(Vector2Int start, Vector2Int end) const;
    /// Unlike the test above, this takes `end` as `GetEndPosition` gives it: the belt stops one cell short of it.
    void UpdatePositions(Vector2Int start, Vector2Int end);

    bool IsInitiallyActivated() const override { return isInitiallyActivated; }
    void SetIsInitiallyActivated(bool value) override;
    std::shared_ptr<QuestMapActivator> GetActivator() const override { return activator; }
    /// The link ends, without an event, when the lever is removed from its map.
    void SetActivator(std::shared_ptr<QuestMapActivator> value) override;

private:
    void Link(std::shared_ptr<QuestMapActivator> lever);

    Utils::Direction direction;
    int length;
    bool isInitiallyActivated;
    std::shared_ptr<QuestMapActivator> activator;
    Tracked watcher;
};

}  // namespace QuestModel
