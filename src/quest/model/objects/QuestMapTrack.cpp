/*
 * Works out the rectangle that a running track covers and lets its lanes and length change within
 * limits. Each setter ignores an equal value, asks its test, stores the number and raises
 * onSizeChanged. The tests check the range and then try a temporary track of the new size at the
 * same position.
 */
#include "quest/model/objects/QuestMapTrack.h"

#include "base/Text.h"
#include "quest/model/QuestException.h"
#include "quest/model/map/Utilities.h"

namespace QuestModel {

QuestMapTrack::QuestMapTrack(Slot slot, Utils::Direction direction, int trackCount, int length)
    : QuestMapObject(kClass, slot), direction(direction), trackCount(trackCount), length(length) {
    if (trackCount < 1 || trackCount > MAX_TRACKS) {
        throw QuestException(Text::Format("Number of tracks has to be between 1 and {0}", MAX_TRACKS));
    }
    if (length < MIN_LENGTH) throw QuestException(Text::Format("Length of track has to be at least {0}", MIN_LENGTH));
}

RectInt QuestMapTrack::GetBoundariesRelativeTo(Vector2Int anchor) const {
    const Vector2Int ahead = Utilities::Dir2Vec(direction);
    const Vector2Int right = Utilities::Dir2Vec(Utilities::RotateRight(direction));
    // The start cell is counted, hence the minus ones. Facing North from (2, 1) with 3 lanes of 5
    // cells, the far corner is (4, 5).
    return RectInt::Spanning(anchor, anchor + ahead * (length - 1) + right * (trackCount - 1));
}

bool QuestMapTrack::CanChangeTrackCount(int value) const {
    // The range comes first because WouldFit builds a track, whose constructor throws on a bad
    // count; 4 lanes thus give false, not an exception.
    return value >= 1 && value <= MAX_TRACKS && WouldFit(value, length);
}

void QuestMapTrack::SetTrackCount(int value) {
    if (value == trackCount) return;
    if (!CanChangeTrackCount(value)) throw QuestException("Cannot change number of tracks");
    trackCount = value;
    Raise(onSizeChanged);
}

bool QuestMapTrack::CanChangeLength(int value) const {
    return value >= MIN_LENGTH && WouldFit(trackCount, value);
}

void QuestMapTrack::SetLength(int value) {
    if (value == length) return;
    if (!CanChangeLength(value)) throw QuestException("Cannot change length of track");
    length = value;
    Raise(onSizeChanged);
}

bool QuestMapTrack::WouldFit(int lanes, int cells) const {
    return CouldBeReplacedBy(QuestMapTrack(GetSlot().As<Slot>(), direction, lanes, cells), position);
}

}  // namespace QuestModel
