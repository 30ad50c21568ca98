/*
 * Passes each frame through the detector and then by one of two ways to rows: photos through a
 * buffer that picks the best, videos through a merger that accumulates.
 */
#include "capture/camera/scan/TileReader.h"

#include <numeric>

#include "language/catalogue/BlocksManager.h"

using namespace Orvani::Markers;

TileReader::TileReader(const BlocksManager& catalogue, LineOrder lineOrder)
    : lineOrder(lineOrder),
      detector(MarkerType::Aruco, DetectionMode::Negative, catalogue.AllowedIDs, catalogue.ForbiddenList),
      merger(catalogue.CoreIDS, catalogue.StartingIDS, catalogue.EndIDS) {}

void TileReader::Detect(const Pixels& frame) {
    const int forbidden = detector.Detect(frame, lineOrder, detectedMarkers);
    // A ring of ten counts: the eleventh frame overwrites the first. A refused frame counts as
    // zero.
    detectedForbidenMarkersHistory[forbiddenMarkersIterator++ % HISTORY_LENGTH] = forbidden == kRefused ? 0 : forbidden;
}

void TileReader::AddPhoto(const Pixels& frame) {
    Detect(frame);
    detectedMarkersBuffer.Add(detectedMarkers);
    // Overwrites the latest markers with the best, so that Outlines and the rows describe the same
    // photo.
    detectedMarkersBuffer.Best(detectedMarkers);
    sorter.Sort(detectedMarkers, sortedMarkers);
    rows = sortedMarkers.Ids();
}

void TileReader::AddVideoFrame(const Pixels& frame) {
    Detect(frame);
    sorter.Sort(detectedMarkers, sortedMarkers);
    merger.Merge(sortedMarkers, mergedMarkers);
    rows = mergedMarkers.Ids();
}

void TileReader::Reset() {
    detectedMarkersBuffer.Reset();
    merger.Reset();
    rows.clear();
}

bool TileReader::SeesWrongTiles() const {
    return std::reduce(detectedForbidenMarkersHistory.begin(), detectedForbidenMarkersHistory.end()) >= HISTORY_LENGTH;
}
