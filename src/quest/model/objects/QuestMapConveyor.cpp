/*
 * Lays out a belt from its start, direction and length, tests and applies new end points, and
 * holds the link to a lever. The belt covers as many cells as its length, and its end position is
 * the next cell beyond them. Both the constructor and SetActivator go through Link, which keeps
 * the listener on the current lever.
 */
#include "quest/model/objects/QuestMapConveyor.h"

#include <cstdlib>

#include "base/Text.h"
#include "quest/model/QuestException.h"
#include "quest/model/map/Utilities.h"

namespace QuestModel {
namespace {

int Distance(Vector2Int from, Vector2Int to) {
    return std::abs(to.x - from.x) + std::abs(to.y - from.y);
}

}  // namespace

QuestMapConveyor::QuestMapConveyor(Slot slot, Utils::Direction direction, int length,
                                   std::shared_ptr<QuestMapActivator> activator, bool isInitiallyActivated)
    : QuestMapObject(kClass, slot), direction(direction), length(length), isInitiallyActivated(isInitiallyActivated) {
    if (length < MIN_LENGTH)
        throw QuestException(Text::Format("Length of conveyor has to be at least {0}", MIN_LENGTH));
    Link(std::move(activator));
}

Vector2Int QuestMapConveyor::GetEndPosition() const {
    return position + Utilities::Dir2Vec(direction) * length;
}

RectInt QuestMapConveyor::GetBoundariesRelativeTo(Vector2Int anchor) const {
    return RectInt::Spanning(anchor, anchor + Utilities::Dir2Vec(direction) * (length - 1));
}

bool QuestMapConveyor::CanUpdatePositions(Vector2Int start, Vector2Int end) const {
    if (start == end || (start.x != end.x && start.y != end.y)) return false;
    // Both points count as belt here, so (0, 0) to (3, 0) tries four cells. The test above keeps
    // equal and diagonal points from Vec2Dir, and two different points give at least MIN_LENGTH,
    // so the constructor does not throw.
    const QuestMapConveyor trial(GetSlot().As<Slot>(), Utilities::Vec2Dir(end - start), Distance(start, end) + 1);
    return CouldBeReplacedBy(trial, start);
}

void QuestMapConveyor::UpdatePositions(Vector2Int start, Vector2Int end) {
    // Neighbouring points can pass the first test, as a trial of two cells, but their distance of
    // 1 is too short for a belt.
    if (!CanUpdatePositions(start, end) || Distance(start, end) < MIN_LENGTH) {
        throw QuestException("Cannot update points");
    }
    position = start;
    direction = Utilities::Vec2Dir(end - start);
    // From (0, 0) to (3, 0) the length is 3: the belt covers x from 0 to 2, and GetEndPosition
    // gives (3, 0) again.
    length = Distance(start, end);
    Raise(onSizeChanged);
}

void QuestMapConveyor::SetIsInitiallyActivated(bool value) {
    isInitiallyActivated = value;
    Raise(onStateChanged);
}

void QuestMapConveyor::SetActivator(std::shared_ptr<QuestMapActivator> value) {
    Link(std::move(value));
    Raise(onStateChanged);
}

void QuestMapConveyor::Link(std::shared_ptr<QuestMapActivator> lever) {
    // Must come before the pointer changes, or the removal of the old lever would later cut the
    // link to the new one.
    if (activator) activator->onRemovedFromQuestMap.Remove(watcher);
    activator = std::move(lever);
    if (activator) activator->onRemovedFromQuestMap.Add(watcher, [this] { Link(nullptr); });
}

}  // namespace QuestModel
