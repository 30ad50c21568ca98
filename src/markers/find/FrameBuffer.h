#pragma once

#include <deque>

#include "markers/find/MarkerList.h"

namespace Vision {

/// The markers of the last few frames. An empty buffer answers with an empty list.
class FrameBuffer {
public:
    explicit FrameBuffer(int capacity) { Resize(capacity); }

    void Add(const MarkerList& markers);

    /// The frame with the most markers; of several such frames, the newest.
    MarkerList Best() const;
    MarkerList Last() const;

    void Reset() { frames.clear(); }

    /// Keeps the newest frames.
    void Resize(int newCapacity);

private:
    void DropOldest();

    std::deque<MarkerList> frames;  // newest first
    std::size_t capacity = 0;
};

}  // namespace Vision
