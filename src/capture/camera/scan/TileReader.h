#pragma once

#include <array>

#include "capture/markers/CumulativeMerger.h"
#include "capture/markers/CyclicBuffer.h"
#include "capture/markers/Detector.h"
#include "capture/markers/Sorters.h"
#include "language/MarkerProgram.h"

class BlocksManager;

/// The marker library's objects for one scan, and the way of a frame through them.
class TileReader {
public:
    /// Throws a `NotSupportedError` without the library.
    TileReader(const BlocksManager& catalogue, Orvani::Markers::LineOrder lineOrder);

    void AddPhoto(const Orvani::Markers::Pixels& frame);
    void AddVideoFrame(const Orvani::Markers::Pixels& frame);
    /// Forgets every frame, but still counts the tiles of another edition that they showed.
    void Reset();
    /// Forgets the tiles of another edition too.
    void ClearForbidenHistory() { detectedForbidenMarkersHistory = {}; }

    /// Of the best recent photo, or merged from the whole video.
    const MarkerProgram& Rows() const { return rows; }
    /// Where the markers of the best recent photo lie, in pixels from its lower left corner.
    std::vector<Orvani::Markers::Quad> Outlines() const { return detectedMarkers.Vertices(); }
    /// Tiles of another edition keep showing: one in every recent frame, or as many at once.
    bool SeesWrongTiles() const;

private:
    static constexpr int HISTORY_LENGTH = 10;
    static constexpr int kPhotoFrames = 8;

    void Detect(const Orvani::Markers::Pixels& frame);

    Orvani::Markers::LineOrder lineOrder;
    Orvani::Markers::Detector detector;
    Orvani::Markers::MarkersList detectedMarkers;
    Orvani::Markers::CyclicBuffer detectedMarkersBuffer{kPhotoFrames};
    Orvani::Markers::VectorSorter sorter;
    Orvani::Markers::MarkersListsList sortedMarkers, mergedMarkers;
    Orvani::Markers::CumulativeMerger merger;

    MarkerProgram rows;
    std::array<int, HISTORY_LENGTH> detectedForbidenMarkersHistory{};
    size_t forbiddenMarkersIterator = 0;
};
