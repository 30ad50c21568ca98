#pragma once

#include <functional>
#include <vector>

#include "webcam/Table.h"

namespace Webcam {

/// Rows of marker ids.
using Program = std::vector<std::vector<int>>;

/// The width of a stand-in tile's marker on the table, and how far apart rows of such tiles are laid.
inline constexpr int kMarkerWidth = 56;
inline constexpr int kRowPitch = 96;

/// The paper and the ink of a printed marker.
inline const cv::Vec4b kMarkerWhite(246, 246, 242, 255);
inline const cv::Vec4b kMarkerBlack(34, 34, 38, 255);

/// A marker with its white margin.
Image MarkerImage(int id, int pixelsPerCell);

/// Stands in for a printed tile: a coloured block with a marker, and with an icon and a word on all but the narrowest.
/// Its width, from one and a half to five marker widths, follows from the id. At a `scale` of 1 its marker is
/// `kMarkerWidth` across; a larger one draws it finer, for a camera that comes closer.
Image StandInTile(int id, int scale = 1);

/// Lays out programs as a child does: some rows indented, and every row and tile a little crooked.
struct Layout {
    std::function<Image(int id)> tile = [](int id) { return StandInTile(id); };
    float rowPitch = kRowPitch;
    float crookedness = 1;  ///< At 1, rows are up to 1.5 degrees off, and tiles up to 4 more.
    std::uint64_t seed = 1;

    /// The room that the program takes.
    cv::Size2f Measure(const Program& program) const;

    /// Returns the middle of every tile, row by row.
    std::vector<std::vector<cv::Point2f>> Lay(const Program& program, Table& table, cv::Point2f topLeft) const;
};

}  // namespace Webcam
