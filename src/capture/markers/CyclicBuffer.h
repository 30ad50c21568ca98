#pragma once

#include "capture/markers/MarkersList.h"

namespace Orvani::Markers {

/// The markers of the last `size` frames.
class CyclicBuffer : public NativeObject {
public:
    explicit CyclicBuffer(int size);

    void Add(const MarkersList& markers);
    /// Overwrites `markers` with the most complete frame; of several such frames, the newest.
    void Best(MarkersList& markers) const;
    /// Overwrites `markers` with the newest frame.
    void Last(MarkersList& markers) const;
    void Reset();
    void Resize(int size);
};

}  // namespace Orvani::Markers
