/*
 * Runs one picture through detection and sorting and gives back the rows of ids, for tests to
 * compare with the program laid. The markers and rows of the last picture stay in the struct, so a
 * test can look at them after Read.
 */
#pragma once

#include "capture/markers/Detector.h"
#include "capture/markers/Sorters.h"
#include "webcam/Shot.h"
#include "webcam/Tiles.h"

using namespace Orvani::Markers;
using namespace Webcam;

/// A detector and a sorter, joined as the camera window joins them.
struct Reader {
    int Detect(const Image& picture, LineOrder order = LineOrder::BottomTop) {
        // The length counts four bytes a pixel with no gaps between rows, so the picture must be
        // four-channel and continuous.
        const Pixels topRowFirst{{picture.data, 4 * picture.total()}, picture.cols, picture.rows};
        return detector.Detect(buffer.Fill(topRowFirst), order, markers);
    }

    Program Read(const Image& picture, LineOrder order = LineOrder::BottomTop) {
        Detect(picture, order);
        sorter.Sort(markers, rows);
        return rows.Ids();
    }

    BottomUpBuffer buffer;
    Detector detector{MarkerType::Aruco, DetectionMode::Negative};
    MarkersList markers;
    VectorSorter sorter;
    MarkersListsList rows;
};

/// The program, neatly laid, in a perfect picture.
inline Image Neat(const Program& program) {
    Random random(1);
    Table table({800, 600}, random);
    Layout{.crookedness = 0}.Lay(program, table, {30, 30});
    return table.Top();
}
