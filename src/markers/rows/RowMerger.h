#pragma once

#include <optional>

#include "markers/IdSet.h"
#include "markers/rows/RowList.h"

namespace Vision {

/// Gathers a program from frames that each show a part of it.
///
/// It remembers where on the table each row lies, and follows the camera from frame to frame. That is what keeps
/// equal rows apart, and what tells a row that has left the picture from one that has left the table.
class RowMerger {
public:
    /// `core` holds the ids with which a row can begin; `starting` and `ending` open and close a program.
    RowMerger(IdSet core, IdSet starting, IdSet ending);

    RowList Merge(const RowList& frame);
    void Reset();

private:
    struct KnownRow {
        Row row;
        int trust;  ///< Grows while the row is seen and wears off while it is contradicted.
    };

    std::optional<cv::Point2f> LocateCamera(const RowList& frame) const;
    float Fit(const RowList& frame, cv::Point2f place) const;
    float Evidence(const Row& known) const;
    cv::Point2f Settle(const RowList& frame, cv::Point2f place) const;
    std::optional<std::size_t> KnownRowAt(float level, float rowHeight) const;

    void Absorb(const RowList& frame);
    void Revise(KnownRow& known, const Row& seen, bool isInView) const;
    bool ShouldStartOver(const RowList& frame) const;
    bool Opens(const Row& row) const { return starting.Contains(row.ids.front()); }
    bool Closes(const Row& row) const { return ending.Contains(row.ids.front()); }
    bool LacksHead(const Row& row) const;

    IdSet core;
    IdSet starting;
    IdSet ending;

    std::vector<KnownRow> program;  // from the top down
    cv::Point2f camera;             // the place on the table that is in the middle of the picture
    cv::Point2f velocity;
    int strangeFrames = 0;
};

}  // namespace Vision
