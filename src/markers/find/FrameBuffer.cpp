/*
 * Keeps marker lists newest first and cuts the oldest off the back when one too many is added or
 * the capacity shrinks.
 */
#include "markers/find/FrameBuffer.h"

#include <algorithm>

#include "markers/Boundary.h"

namespace Vision {

constexpr int kLargestCapacity = 4096;

void FrameBuffer::Add(const MarkerList& markers) {
    frames.push_front(markers);
    DropOldest();
}

MarkerList FrameBuffer::Best() const {
    if (frames.empty()) return {};
    // `max_element` returns the first of equals, here the newest: with sizes 2, 3, 3 it takes the
    // second.
    return *std::ranges::max_element(frames, {}, [](const MarkerList& frame) { return frame.Markers().size(); });
}

MarkerList FrameBuffer::Last() const {
    return frames.empty() ? MarkerList() : frames.front();
}

void FrameBuffer::Resize(int newCapacity) {
    Require(newCapacity >= 1 && newCapacity <= kLargestCapacity);
    capacity = newCapacity;
    DropOldest();
}

void FrameBuffer::DropOldest() {
    if (frames.size() > capacity) frames.resize(capacity);
}

}  // namespace Vision
