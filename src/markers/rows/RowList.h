#pragma once

#include <vector>

#include "markers/Frame.h"

namespace Vision {

/// From one row of tiles to the next when they touch, in marker widths.
inline constexpr float kDefaultRowHeight = 1.5f;

/// A row of tiles. Places are on the table as seen from straight above, with the program upright, in marker widths.
struct Row {
    std::vector<std::int32_t> ids;
    cv::Point2f first;  ///< The middle of the leftmost marker.
    cv::Point2f last;

    float Level() const { return (first.y + last.y) / 2; }

    Row MovedBy(cv::Point2f shift) const { return {ids, first + shift, last + shift}; }
};

/// What part of the table a frame shows. The table's origin is in the middle of the picture.
struct View {
    cv::Matx33f tableToPicture;
    FrameShape shape;
    float rowHeight = kDefaultRowHeight;

    /// Whether all markers of the row would be well inside the picture.
    bool Shows(const Row& row) const {
        constexpr float kMarkerAndSlack = 2;
        return shape.Contains(Project(tableToPicture, Square(row.first, kMarkerAndSlack))) &&
               shape.Contains(Project(tableToPicture, Square(row.last, kMarkerAndSlack)));
    }
};

/// Rows from the top down, and the flat arrays in which the C interface reports them.
class RowList {
public:
    RowList() = default;

    RowList(std::vector<Row> found, const View& view) : rows(std::move(found)), view(view) {
        for (const Row& row : rows) {
            ids.insert(ids.end(), row.ids.begin(), row.ids.end());
            lengths.push_back(static_cast<std::int32_t>(row.ids.size()));
        }
    }

    const std::vector<Row>& Rows() const { return rows; }
    const View& SeenFrom() const { return view; }
    const std::vector<std::int32_t>& Ids() const { return ids; }
    const std::vector<std::int32_t>& Lengths() const { return lengths; }

private:
    std::vector<Row> rows;
    View view;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> lengths;
};

}  // namespace Vision
