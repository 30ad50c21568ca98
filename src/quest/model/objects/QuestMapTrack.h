/*
 * Describes a running track as a rectangle of lanes that grows forwards and to the right from its
 * position, and that counts as a final destination whatever its slot. The constructor and the
 * setters both enforce the limits, so a finished track keeps to them.
 */
#pragma once

#include "quest/model/map/QuestMapObject.h"
#include "quest/model/objects/Capabilities.h"

namespace QuestModel {

/// A running track. Its position is the start of the leftmost lane, as the runner sees it.
class QuestMapTrack final : public QuestMapObject, public DestinationableQuestMapObject {
public:
    static constexpr ElementClass kClass = ElementClass::Track;
    static constexpr int MIN_LENGTH = 2;
    static constexpr int MAX_TRACKS = 3;
    using Slot = TrackSlot;

    QuestMapTrack(Slot slot, Utils::Direction direction, int trackCount, int length);

    Utils::Direction GetDirection() const { return direction; }
    RectInt GetBoundariesRelativeTo(Vector2Int anchor) const override;
    bool IsFinalDestination() const override { return true; }

    int GetTrackCount() const { return trackCount; }
    bool CanChangeTrackCount(int value) const;
    void SetTrackCount(int value);

    int GetLength() const { return length; }
    bool CanChangeLength(int value) const;
    void SetLength(int value);

private:
    // Expects numbers within the limits, which callers check first.
    bool WouldFit(int lanes, int cells) const;

    Utils::Direction direction;
    // From 1 to MAX_TRACKS.
    int trackCount;
    // Cells per lane including the start, at least MIN_LENGTH.
    int length;
};

}  // namespace QuestModel
