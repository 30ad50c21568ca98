#pragma once

#include "capture/markers/MarkersList.h"
#include "capture/markers/Pixels.h"
#include "language/catalogue/Range.h"
#include "markers/Types.h"

namespace Orvani::Markers {

class IDetector : public NativeObject {
public:
    /// Fills `markers`. In the mode `Negative` it returns the number of forbidden markers seen; for a frame that is
    /// no picture, `kRefused`.
    virtual int Detect(const Pixels& frame, LineOrder lineOrder, MarkersList& markers) = 0;

protected:
    using NativeObject::NativeObject;
};

/// Finds the markers in a frame. Without allowed ranges, every id is allowed that is not forbidden.
class Detector : public IDetector {
public:
    Detector(MarkerType type, DetectionMode mode);
    Detector(MarkerType type, DetectionMode mode, const std::vector<Range>& allowedIds);
    Detector(MarkerType type, DetectionMode mode, const std::vector<Range>& allowedIds,
             const std::vector<Range>& forbiddenIds);

    int Detect(const Pixels& frame, LineOrder lineOrder, MarkersList& markers) override;

    DetectionMode GetDetectionMode() const;
    void SetDetectionMode(DetectionMode mode);
    MarkerType GetMarkerType() const;
    void SetMarkerType(MarkerType type);
    std::vector<Range> AllowedIds() const;
    void SetAllowedIds(const std::vector<Range>& ids);
    std::vector<Range> ForbiddenIds() const;
    void SetForbiddenIds(const std::vector<Range>& ids);

    /// From begin, end pairs.
    static std::vector<Range> repackRanges(const std::vector<int>& bounds);
};

}  // namespace Orvani::Markers
