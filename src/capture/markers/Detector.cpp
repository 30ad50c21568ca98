/*
 * Finds markers in frames through a detector object in the library, which holds the settings; this
 * class keeps no copy of them. Getters and setters therefore call the library each time. Enums
 * travel as 32-bit integers, and id ranges as a flat array of bounds with a count of ranges.
 */
#include "capture/markers/Detector.h"

#include "capture/markers/NativeCall.h"

namespace Orvani::Markers {

Detector::Detector(MarkerType type, DetectionMode mode)
    : IDetector(NATIVE(om_detector_create)(int32_t(type), int32_t(mode)), RELEASE(om_detector_delete)) {}

// Each constructor uses a create function of its own, so a library that lacks this one fails only
// for callers that pass allowed ids.
Detector::Detector(MarkerType type, DetectionMode mode, const std::vector<Range>& allowedIds)
    : IDetector(NATIVE(om_detector_create_with_allowed_ids)(int32_t(type), int32_t(mode), Flatten(allowedIds).data(),
                                                            Count(allowedIds)),
                RELEASE(om_detector_delete)) {}

Detector::Detector(MarkerType type, DetectionMode mode, const std::vector<Range>& allowedIds,
                   const std::vector<Range>& forbiddenIds)
    : IDetector(NATIVE(om_detector_create_with_allowed_and_forbidden_ids)(
                    int32_t(type), int32_t(mode), Flatten(allowedIds).data(), Count(allowedIds),
                    Flatten(forbiddenIds).data(), Count(forbiddenIds)),
                RELEASE(om_detector_delete)) {}

int Detector::Detect(const Pixels& frame, LineOrder lineOrder, MarkersList& markers) {
    return NATIVE(om_detector_detect)(NativeContext(), frame.Data(), frame.width, frame.height, int32_t(lineOrder),
                                      int32_t(PixelFormat::RGBA), markers.NativeContext());
}

DetectionMode Detector::GetDetectionMode() const {
    return DetectionMode(NATIVE(om_detector_get_detection_mode)(NativeContext()));
}

void Detector::SetDetectionMode(DetectionMode mode) {
    NATIVE(om_detector_set_detection_mode)(NativeContext(), int32_t(mode));
}

MarkerType Detector::GetMarkerType() const {
    return MarkerType(NATIVE(om_detector_get_marker_type_id)(NativeContext()));
}

void Detector::SetMarkerType(MarkerType type) {
    NATIVE(om_detector_set_marker_type_id)(NativeContext(), int32_t(type));
}

std::vector<Range> Detector::AllowedIds() const {
    // The 2 stands for the numbers in a range: a count of 3 makes ReadArray copy 6 bounds, which
    // become 3 ranges again.
    return repackRanges(ReadArray(NATIVE(om_detector_get_allowed_ids), NativeContext(), 2));
}

void Detector::SetAllowedIds(const std::vector<Range>& ids) {
    // The flattened bounds are a temporary that lives to the end of this statement, long enough
    // for the call itself. An empty list is passed as a count of 0.
    NATIVE(om_detector_set_allowed_ids)(NativeContext(), Flatten(ids).data(), Count(ids));
}

std::vector<Range> Detector::ForbiddenIds() const {
    return repackRanges(ReadArray(NATIVE(om_detector_get_forbidden_ids), NativeContext(), 2));
}

void Detector::SetForbiddenIds(const std::vector<Range>& ids) {
    NATIVE(om_detector_set_forbidden_ids)(NativeContext(), Flatten(ids).data(), Count(ids));
}

std::vector<Range> Detector::repackRanges(const std::vector<int>& bounds) {
    std::vector<Range> ranges;
    // Comparing i + 1 drops a begin without its end. It also copes with an empty array, where
    // size() - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < bounds.size(); i += 2) ranges.emplace_back(bounds[i], bounds[i + 1]);
    return ranges;
}

}  // namespace Orvani::Markers
