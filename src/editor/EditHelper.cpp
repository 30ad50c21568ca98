/*
 * Works out where a conveyor or a track goes when it is drawn, flipped or resized on the grid.
 * Draw, Flip and Resize each settle on an area and a direction; Cover then makes a new object with
 * its anchor cell, or nothing if the area does not suit. The pattern is only read: it supplies the
 * slot and, for a conveyor, the activator and the starting state.
 */
#include "editor/EditHelper.h"

#include <cmath>

#include "quest/model/objects/QuestMapConveyor.h"
#include "quest/model/objects/QuestMapTrack.h"

using namespace QuestModel;
using Utils::Direction;

namespace EditHelper {

namespace {

// Whatever is not a conveyor is taken for a track, so callers must pass one of the two.
Direction DirectionOf(const QuestMapObject& bigObject) {
    const auto* conveyor = bigObject.As<QuestMapConveyor>();
    return conveyor ? conveyor->GetDirection() : bigObject.As<QuestMapTrack>()->GetDirection();
}

/// 0 for x, 1 for y.
int AxisOf(Direction direction) {
    return Utils::StepOf(direction).x == 0;
}

/// Lanes lie to the right of the way that they run, so each direction starts from another corner.
Vector2Int FixBigObjectPlacementPosition(const RectInt& area, Direction direction) {
    // XMax and YMax lie one past the last cell. With x from 2 to 4 and y from 1 to 2, East starts
    // at (2, 2), because its lanes follow towards lower y.
    const bool isEast = direction == Direction::South || direction == Direction::West;
    const bool isNorth = direction == Direction::East || direction == Direction::South;
    return {isEast ? area.XMax() - 1 : area.XMin(), isNorth ? area.YMax() - 1 : area.YMin()};
}

std::optional<Placement> Cover(const QuestMapObject& pattern, const RectInt& area, Direction direction) {
    const Vector2Int size{area.Width(), area.Height()};
    // An area 4 wide and 2 high has length 4 and 2 lanes towards East, but length 2 and 4 lanes
    // towards North.
    const int length = size[AxisOf(direction)];
    const int lanes = size[1 - AxisOf(direction)];
    const Vector2Int anchor = FixBigObjectPlacementPosition(area, direction);

    if (const auto* conveyor = pattern.As<QuestMapConveyor>()) {
        if (length < QuestMapConveyor::MIN_LENGTH || lanes > 1) return {};
        return Placement{std::make_shared<QuestMapConveyor>(pattern.GetSlot().As<ConveyorSlot>(), direction, length,
                                                            conveyor->GetActivator(), conveyor->IsInitiallyActivated()),
                         anchor};
    }
    if (length < QuestMapTrack::MIN_LENGTH || lanes > QuestMapTrack::MAX_TRACKS) return {};
    return Placement{std::make_shared<QuestMapTrack>(pattern.GetSlot().As<TrackSlot>(), direction, lanes, length),
                     anchor};
}

}  // namespace

Vector2Int GetGridCoordinates(Vector2 point) {
    // Cells are centred on whole numbers, and halves round away from zero: 2.5 gives 3, and -0.5
    // gives -1.
    return {int(std::lround(point.x)), int(std::lround(point.y))};
}

bool IsBigObject(ElementClass type) {
    return type == ElementClass::Conveyor || type == ElementClass::Track;
}

Vector2Int GetObjectEndCorner(const QuestMapObject& object) {
    const RectInt area = object.GetBoundaries();
    const Vector2Int anchor = object.GetPosition();
    // The anchor's corner depends on the direction, so each axis takes the side where the anchor
    // is not.
    return {anchor.x == area.XMin() ? area.XMax() - 1 : area.XMin(),
            anchor.y == area.YMin() ? area.YMax() - 1 : area.YMin()};
}

Direction GetBigObjectDirection(Vector2Int start, Vector2Int end, Direction startDirection) {
    const Vector2Int way = end - start;
    // The longer way wins: (3, -2) is East. A tie such as (2, -2), or no way at all, keeps
    // startDirection.
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? Direction::East : Direction::West;
    if (std::abs(way.y) > std::abs(way.x)) return way.y > 0 ? Direction::North : Direction::South;
    return startDirection;
}

std::optional<Placement> Draw(const QuestMapObject& pattern, Vector2Int start, Vector2Int end, bool standsUpright) {
    const Direction upright = end.y >= start.y ? Direction::North : Direction::South;
    const Direction sideways = end.x >= start.x ? Direction::East : Direction::West;
    // standsUpright only settles ties: a drag by (3, -3) gives South if it is set, and East if
    // not.
    return Cover(pattern, RectInt::Spanning(start, end),
                 GetBigObjectDirection(start, end, standsUpright ? upright : sideways));
}

std::optional<Placement> Flip(const QuestMapObject& pattern) {
    // Half a turn keeps the axis, and with it length and lanes; only the anchor moves, to the
    // opposite corner.
    return Cover(pattern, pattern.GetBoundaries(), Utils::Turned(DirectionOf(pattern), 2));
}

std::optional<Placement> Resize(const QuestMapObject& pattern, Vector2Int fixed, Vector2Int cell, bool pullsStart) {
    const Direction direction =
        GetBigObjectDirection(pullsStart ? cell : fixed, pullsStart ? fixed : cell, DirectionOf(pattern));
    constexpr int kReach = QuestMapTrack::MAX_TRACKS - 1;
    const int across = 1 - AxisOf(direction);
    // A pull too far sideways stops at the widest track, where Cover would otherwise return
    // nothing. The direction must be settled first, since it decides which axis is limited. A
    // conveyor gets the same reach, but Cover still refuses it more than one lane.
    cell[across] = std::clamp(cell[across], fixed[across] - kReach, fixed[across] + kReach);
    return Cover(pattern, RectInt::Spanning(fixed, cell), direction);
}

}  // namespace EditHelper
