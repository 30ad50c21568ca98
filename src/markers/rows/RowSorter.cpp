#include "markers/rows/RowSorter.h"

#include <algorithm>

#include "markers/Boundary.h"
#include "markers/rows/TablePlane.h"

namespace Vision {
namespace {

constexpr float kTallestRow = 100;

/// A tile whose slope is beyond this was not laid crooked, but turned.
constexpr float kSteepestSlope = 0.3f;

struct Tile {
    int id;
    cv::Point2f place;
    float slope;
    const Tile* next = nullptr;
    bool hasPrevious = false;
};

struct Link {
    Tile* left;
    Tile* right;
    float length;
};

std::vector<Tile> LayOnTable(const MarkerList& markers, const cv::Matx33f& toTable) {
    std::vector<Tile> tiles;
    for (const Marker& marker : markers.Markers()) {
        const Quad quad = Project(toTable, marker.corners);
        const cv::Point2f across = Across(quad) + TurnedLeft(Down(quad));
        const bool isUpright = std::abs(across.y) < kSteepestSlope * across.x;
        tiles.push_back({marker.id, Centre(quad), isUpright ? across.y / across.x : 0});
    }
    return tiles;
}

/// A crooked tile may lie in a crooked row or be crooked alone, so the row is expected halfway between the two.
bool CouldFollow(const Tile& left, const Tile& right, float rowHeight) {
    const cv::Point2f step = right.place - left.place;
    const float slope = (left.slope + right.slope) / 4;
    return step.x > 0 && std::abs(step.y - slope * step.x) < rowHeight / 2;
}

/// Joins the closest neighbours first, so that a row is followed tile by tile even where it sags.
void LinkNeighbours(std::vector<Tile>& tiles, float rowHeight) {
    std::vector<Link> links;
    for (Tile& left : tiles) {
        for (Tile& right : tiles) {
            if (CouldFollow(left, right, rowHeight)) links.push_back({&left, &right, Length(right.place - left.place)});
        }
    }
    std::ranges::sort(links, {}, &Link::length);
    for (const Link& link : links) {
        if (link.left->next || link.right->hasPrevious) continue;
        link.left->next = link.right;
        link.right->hasPrevious = true;
    }
}

Row RowFrom(const Tile& head) {
    Row row{{}, head.place, head.place};
    for (const Tile* tile = &head; tile; tile = tile->next) {
        row.ids.push_back(tile->id);
        row.last = tile->place;
    }
    return row;
}

}  // namespace

RowList RowSorter::Sort(const MarkerList& markers) const {
    if (markers.Markers().empty()) return {};
    const cv::Matx33f toTable = PictureToTable(markers);
    std::vector<Tile> tiles = LayOnTable(markers, toTable);
    LinkNeighbours(tiles, rowHeight);

    std::vector<Row> rows;
    for (const Tile& tile : tiles) {
        if (!tile.hasPrevious) rows.push_back(RowFrom(tile));
    }
    std::ranges::stable_sort(rows, {}, [](const Row& row) { return row.first.y; });
    return {std::move(rows), {toTable.inv(), markers.Shape(), rowHeight}};
}

void RowSorter::SetRowHeight(float height) {
    Require(height > 0 && height <= kTallestRow);
    rowHeight = height;
}

}  // namespace Vision
